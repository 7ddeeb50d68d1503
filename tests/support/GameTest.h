#pragma once

#include "engine/core/Json.h"
#include "engine/core/TemporaryDirectory.h"
#include "foundation/data/DataManager.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Observe.h"

#include <gtest/gtest.h>

#include <fstream>

/// A test of the real game, played through the playtest driver. A fault in the game fails it.
class GameTest : public testing::Test {
protected:
    using Goal = Playtest::Goal;
    using Round = Playtest::Round;

    /// Ends the running game, if any, launches it on the test's data directory and goes on to the home screen.
    void Launch(Playtest::Driver::Options options = {}) {
        options.app.dataDirectory = data.Path();
        options.log = [](Log::Level, std::string_view) {};
        game.reset();
        game.emplace(std::move(options));
        Reach("quick_play");
    }

    /// Launches, and opens a game.
    void Open(MiniGameMode mode, std::uint64_t seed = 1) {
        Launch({.app = {.seed = seed}});
        game->Open(mode);
    }

    void Reach(std::string_view name, double seconds = 30) { game->Reach(name, seconds); }
    void Press(std::string_view name) { game->Press(name); }

    /// Presses a button that offers a video, and watches the video until it has paid.
    void WatchVideo(std::string_view button) {
        Press(button);
        game->Until("ad_close");
        game->Tap("ad_close");
        game->Wait(0.1);
    }

    /// From a lost round, through the video and the countdown.
    void Revive() {
        WatchVideo("revive");
        ASSERT_TRUE(game->WaitFor([] { return !Playtest::Shows("MiniGame.PanelRevive"); }, 5));
    }

    /// For the next launch: "platform.json" or "remote_config.json".
    void WriteDataFile(const std::string& name, std::string_view text) const {
        std::ofstream(data.Path() / name) << text;
    }

    /// What the analytics and attribution stand-ins have received so far.
    std::vector<Json> AllEvents() const {
        std::vector<Json> events;
        std::ifstream file(data.Path() / "events.jsonl");
        for (std::string line; std::getline(file, line);) {
            events.push_back(Json::Parse(line));
        }
        return events;
    }

    /// The parameters of each of those with that name.
    std::vector<Json> Events(std::string_view name) const {
        std::vector<Json> found;
        for (const Json& event : AllEvents()) {
            if (event.Get<std::string>("name", "") == name) {
                found.push_back(event["params"]);
            }
        }
        return found;
    }

    static int Coins() { return DataManager::Instance->CurrencyData().Coin(); }

    TemporaryDirectory data;
    std::optional<Playtest::Driver> game;
};
