/*
 * Starts the game from its entry stage, once with good tables and then with a series of faulty
 * ones. The first test follows the saved switches and the loading of Home. The second works on a
 * copy of the assets, spoils one table at a time, and expects the start to fail with a one-line
 * error that names the table and the entry.
 */
#include "content/Launch.h"

#include "engine/core/Assets.h"
#include "engine/storage/SaveStore.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/AppTest.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using LaunchTest = AppTest;

TEST_F(LaunchTest, TheEntryStageAppliesTheSwitchesAndLoadsHomeOnce) {
    // The setting is saved before the launch, since the launch is what must read it and pass it
    // on.
    SaveStore::Set("Sound", false);
    const Lifetime owner;
    std::vector<bool> toggles;
    SoundManager::ToggleSFX.Subscribe(owner, [&](bool on) { toggles.push_back(on); });
    // Music was not switched off, so an event for it would be a mistake and fails the test at
    // once.
    SoundManager::ToggleMusic.Subscribe(owner, [](bool) { ADD_FAILURE(); });

    LaunchGame();
    EXPECT_EQ(Scenes::ActiveName(), "0_Init");
    int homeLoads = 0;
    // Home becomes an empty scene that counts its loads.
    Scenes::Register("Home", [&](Entity&) { ++homeLoads; });
    ASSERT_TRUE(RunUntil([&] { return homeLoads > 0; }, 30));
    // The extra time lets a second, unwanted load show itself before the count is checked.
    RunSeconds(10);

    EXPECT_EQ(homeLoads, 1);
    EXPECT_EQ(toggles, std::vector{false});
    EXPECT_TRUE(DataManager::Instance && GameManager::Instance && SoundManager::Instance);
    EXPECT_TRUE(GlobalObject::Instance->SkinRenderer());
}

/// The real table with one field changed in the rows from `firstRow` on.
std::string Edited(const std::string& file, const char* list, std::size_t firstRow, const char* field,
                   const Json& value) {
    // The result holds this one list and nothing else that the file may have had at its top level.
    Json::Array rows = Json::Load("config/" + file)[list].Items();
    for (std::size_t i = firstRow; i < rows.size(); ++i) {
        rows[i].Set(field, value);
    }
    return Json::Object({{list, rows}}).Dump();
}

TEST_F(LaunchTest, AFaultyTableEndsTheStartWithOneLineNamingTheEntry) {
    struct Case {
        std::string file, text, message;
    };
    const auto skins = [](std::size_t row, const char* field, const Json& value, const char* message) {
        return Case{"skins.json", Edited("skins.json", "skins", row, field, value), message};
    };
    const auto games = [](std::size_t row, const char* field, const Json& value, const char* message) {
        return Case{"minigames.json", Edited("minigames.json", "games", row, field, value), message};
    };
    // A change from row 0 on reaches all rows. With the id 5 everywhere, row 0 is still fine and
    // row 1 is the first repeat, which is why the message names entry 1. With `available` false
    // from row 1 on, at most one skin is left, which is below the two required.
    const std::vector<Case> cases{
        {"skins.json", "{\"skins\": [\n", "parse error"},
        skins(0, "defaultUnlock", false, "skins: no available skin is unlocked"),
        skins(1, "available", false, "skins: at least two"),
        skins(0, "id", 5, "skins[1].id: the id 5 is repeated"),
        skins(1, "model", "dodo", "skins[1].model: there is no model \"dodo\""),
        {"minigames.json", R"({"games": []})", "games: the catalogue is empty"},
        games(0, "id", 5, "games[1].id: the id 5 is repeated"),
        games(1, "template", "chess", "games[1].template: there is no template \"chess\""),
        games(1, "mode", "CHESS", "games[1].mode: there is no mode \"CHESS\""),
        {"scenes.json", R"({"scenes": {"LOADING": "Loading"}})", "scenes: \"HOME\" is missing"},
        {"scenes.json", R"({"scenes": {"LOADING": "Attic"}})", "scenes.LOADING: there is no scene \"Attic\""},
        {"sounds.json", "[", "parse error"},
    };

    // The path is taken before the root is pointed at the copy, as it is needed later to restore
    // the files.
    const fs::path real = fs::canonical(Assets::Root());
    const TemporaryDirectory copy;
    fs::copy(real, copy.Path(), fs::copy_options::recursive);
    for (const auto& [file, text, message] : cases) {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the launch reads it.
        std::ofstream(copy.Path() / "config" / file) << text;
        Relaunch();
        Assets::SetRoot(copy.Path());
        using namespace testing;
        const auto oneLine = AllOf(HasSubstr(fmt::format("config/{}: {}", file, message)), Not(HasSubstr("\n")));
        EXPECT_THAT([] { LaunchGame(); }, ThrowsMessage<std::runtime_error>(oneLine));
        // Putting the good table back leaves the next case with a single fault, so its message
        // cannot come from this one.
        fs::copy_file(real / "config" / file, copy.Path() / "config" / file, fs::copy_options::overwrite_existing);
    }
}

}
