/*
 * Plays and wins one round, launches again, and compares what the store then holds with fixed key
 * names and values. The first launch is part of Open, so counts and flags have passed through the
 * file once.
 */
#include "engine/storage/SaveStore.h"
#include "tests/support/GameTest.h"

namespace {

using StoredKeysTest = GameTest;

/// A key read under another name than it was written loses what the player had, so the names are fixed.
TEST_F(StoredKeysTest, TheServicesKeepTheirCountsAndFlagsUnderTheirNames) {
    Open(MiniGameMode::TUG_OF_WAR);
    game->Play(Goal::Win);
    Press("continue");
    Reach("pause");
    Launch();

    const std::pair<const char*, const char*> stored[] = {
        {"CountOpenGame", "2"},
        {"Count_Open_App", "1"},
        {"Count_inter_showed", "1"},
        {"RateManager_IsCallShowRate", "1"},
        {"AdjustManager_IsUserOrganic", "true"},
        {"AdjustManager_IsCheckedUserOrganic", "true"},
        {"AppsFlyerManager_IsUserOrganic", "true"},
        {"AppsFlyerManager_IsCheckedUserOrganic", "true"},
        {"RemoteVariable_level_show_rate", "3"},
        {"CustomData_CurrencyData", R"({"_coin":100})"},
    };
    for (const auto& [key, value] : stored) {
        const std::optional<Json> found = SaveStore::Find(key);
        ASSERT_TRUE(found) << key;
        // Compared as JSON text, so a change of type, such as 1 to true, fails too.
        EXPECT_EQ(found->Dump(), value) << key;
    }
    // Times differ from run to run; being above zero shows that they were stored.
    for (const char* date : {"lastTimePlay", "firstTimePlay"}) {
        EXPECT_TRUE(SaveStore::Get(date, 0.0) > 0) << date;
    }
}

}
