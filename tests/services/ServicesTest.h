#pragma once

#include "content/services/ServicesObject.h"
#include "content/services/StandInLooks.h"
#include "engine/core/Json.h"
#include "foundation/flow/GameManager.h"
#include "platform/Platform.h"
#include "platform/desktop/Desktop.h"
#include "services/Bootstrapper3rd.h"
#include "tests/support/AppTest.h"
#include "tests/support/DataFiles.h"
#include "tests/support/Touches.h"

using DataFiles::Events;

/// The services object on the desktop stand-ins, without the game's scenes.
class ServicesTest : public AppTest {
protected:
    struct Options {
        std::string platform = "{}"; ///< platform.json
        std::string remote = "{}";   ///< remote_config.json
        AdsManager::Fallbacks fallbacks;
        /// Since the first launch.
        std::chrono::duration<double> later{0};
    };

    /// Up to the first frame.
    void Boot(const Options& options) {
        DataFiles::Write("platform.json", options.platform);
        DataFiles::Write("remote_config.json", options.remote);
        Relaunch({.launchDate = App::Setup{}.launchDate + options.later});
        Desktop::Install(StandInLooks());
        Bootstrapper3rd::Execute(LoadServicesObject(options.fallbacks));
        Spawn().Add<GameManager>();
    }

    /// Up to when the services have started and their first ads have loaded.
    void Launch(const Options& options) {
        Boot(options);
        RunSeconds(3);
    }
    void Launch() { Launch({}); }

    /// Waits for the button, taps it, and lets the answers come.
    void Tap(std::string_view name) {
        ASSERT_TRUE(RunUntil([name] { return Touches::IsReachable(name); })) << name;
        Touches::Tap(*app, name);
        RunFrames(10);
    }

    Action Count(int& calls) {
        return {owner, [&calls] { ++calls; }};
    }

    static AdsManager& Ads() { return *AdsManager::Instance; }

    static constexpr char kPaidPlayer[] = R"({"media_source": "applovin_int"})";
    Lifetime owner;
};
