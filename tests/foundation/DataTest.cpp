/*
 * Checks how game data survives restarts and damaged records, and how services, coins, skins and
 * games answer at their limits. Tests put raw text into SaveStore, start the app again with
 * Restart() and compare the values read, the stored text and the number of log lines. The store
 * and the log both carry over a restart, which is what makes those counts meaningful. Coins() and
 * Selected() go through DataManager::Instance, so a data manager has to be added before either is
 * used.
 */
#include "foundation/core/Static.h"
#include "foundation/data/SerializedDictionary.h"
#include "tests/foundation/FoundationTest.h"

#include <climits>
#include <set>

namespace {

using DataTest = FoundationTest;

// Notes in OnAwake whether Instance already pointed to this object at that moment. A copy that is
// refused keeps `awoke` false.
struct Service final : Singleton<Service> {
    explicit Service(ServiceScope scope) : Singleton(scope) {}
    void OnAwake() override { awoke = Instance.Get() == this; }
    bool awoke = false;
};

TEST_F(DataTest, ASceneServiceIsReplacedAndAKeptOneRefusesCopies) {
    Scenes::Register("next", [](Entity&) {});
    Spawn().Add<Service>(ServiceScope::Scene);
    // The first service still exists when the second is added, and the second is already the
    // instance by the time its OnAwake runs.
    EXPECT_TRUE(Spawn().Add<Service>(ServiceScope::Scene).awoke);
    Scenes::LoadAsync("next");
    RunFrames();
    // The service belonged to the scene that was left, so the instance is empty after the load.
    EXPECT_FALSE(Service::Instance);

    const Ref<Service> kept = Spawn().Add<Service>(ServiceScope::Kept);
    const Ref<Service> copy = Spawn().Add<Service>(ServiceScope::Kept);
    // The refused copy can still be read here, because it goes away only when frames run. Its Ref
    // then turns false.
    EXPECT_FALSE(copy->awoke);
    RunFrames();
    EXPECT_FALSE(copy);
    Scenes::LoadAsync("next");
    RunFrames();
    EXPECT_TRUE(kept && Service::Instance == kept);
}

TEST_F(DataTest, TheFirstLaunchStoresTheDefaultsAndTheNextLoadsWhatChanged) {
    AddDataManager();
    EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData"), R"({"_coin":0})");
    EXPECT_EQ(SaveStore::GetRaw("CustomData_PlayerData"), R"({"SelectedSkinID":3})");
    EXPECT_TRUE(log.Contains("Data key CustomData_PlayerData not found!!!"));
    // A missing record leaves nothing to keep, so no backup is written.
    EXPECT_FALSE(SaveStore::Has("CustomData_PlayerData_backup"));

    Coins().UpdateCoin(50);
    Static::SetUnlockSkinProgress(0.25f);
    Restart();
    EXPECT_EQ(Coins().Coin(), 50);
    EXPECT_EQ(Static::UnlockSkinProgress(), 0.25f);
    // Both lines come from the first launch, one for each record. The second launch finds the two
    // records and adds none.
    EXPECT_EQ(log.Count("not found"), 2);
}

TEST_F(DataTest, EveryUnreadableRecordIsKeptUnderABackupKey) {
    // The first text lacks its closing brace and the second holds a string where a number belongs.
    // Their backups get different keys, so the later one does not overwrite the earlier.
    for (const char* text : {R"({"_coin":12)", R"({"_coin":"many"})"}) {
        SaveStore::SetRaw("CustomData_CurrencyData", text);
        Restart();
        EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData"), R"({"_coin":0})");
    }
    EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData_backup"), R"({"_coin":12)");
    EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData_backup2"), R"({"_coin":"many"})");
    EXPECT_EQ(log.Count("it was kept as CustomData_CurrencyData_backup2, and the defaults take its place"), 1);
}

TEST_F(DataTest, ARecordThatCannotBeTrueIsKeptAsideAndPlaysWithItsDefaults) {
    // These texts parse well but hold impossible values. Each row gives the key, the text, how to
    // read the value back and the default expected in its place.
    const std::tuple<const char*, const char*, std::function<int()>, int> impossible[] = {
        {"CustomData_CurrencyData", R"({"_coin":-50})", [] { return Coins().Coin(); }, 0},
        // Skin 2 is locked, and no skin has the other id.
        {"CustomData_PlayerData", R"({"SelectedSkinID":2})", [] { return Selected(); }, 3},
        {"CustomData_PlayerData", R"({"SelectedSkinID":-7})", [] { return Selected(); }, 3},
    };
    AddDataManager();
    for (const auto& [key, text, read, fallback] : impossible) {
        SaveStore::SetRaw(key, text);
        // Counted before the restarts, since earlier rows may have logged the same key. The first
        // restart adds one line; the second adds none, because the defaults have been stored by
        // then.
        const long lines = log.Count(key);
        Restart();
        EXPECT_EQ(read(), fallback) << text;
        Restart();
        EXPECT_EQ(log.Count(key), lines + 1) << text;
    }
    EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData_backup"), R"({"_coin":-50})");
    EXPECT_EQ(SaveStore::GetRaw("CustomData_PlayerData_backup2"), R"({"SelectedSkinID":-7})");
    EXPECT_TRUE(log.Contains("CustomData_PlayerData: SelectedSkinID 2 is no skin that the player owns"));

    // A skin that the catalogue no longer offers stays selected, and is played as the first available one.
    SaveStore::SetRaw("CustomData_PlayerData", R"({"SelectedSkinID":1})");
    // Skin 1 has `defaultUnlock` set, unlike skin 2 above, so its id passes as owned although
    // `isAvailable` is false.
    Restart();
    EXPECT_EQ(Selected(), 1);
}

TEST_F(DataTest, ASkinOwnedFromTheStartIsNeverReadAsLocked) {
    // This contradicts the catalogue, where skin 3 is unlocked by default. It has to be stored
    // before the data manager is created and reads it.
    SaveStore::Set("Skin_3_is_unlock", false);
    AddDataManager();
    EXPECT_EQ(Selected(), 3);
    EXPECT_TRUE(DataManager::Instance->SkinInfoSO().GetSkin(3).IsUnlocked());
    EXPECT_EQ(SaveStore::GetRaw("Skin_3_is_unlock_backup"), "false");
    Restart();
    Restart();
    EXPECT_EQ(Selected(), 3);
    // Two further launches add no complaint, so the false entry was dealt with once. The one line
    // about CustomData_PlayerData fits the first launch, which found no such record.
    EXPECT_EQ(log.Count("cannot be true"), 1);
    EXPECT_EQ(log.Count("CustomData_PlayerData"), 1);
}

TEST_F(DataTest, TheBalanceNeitherGoesNegativeNorWraps) {
    AddDataManager();
    Coins().UpdateCoin(50);
    int announced = 0;
    Global::EventManager::OnUpdateCoin.Subscribe(owner, [&](int, int) { ++announced; });
    // -51 is one more than the balance of 50 can pay. INT_MIN has no positive counterpart in an
    // int, so a check that negated the change would overflow.
    for (const int change : {-51, INT_MIN}) {
        EXPECT_FALSE(Coins().UpdateCoin(change)) << change;
    }
    EXPECT_EQ(Coins().Coin(), 50);
    EXPECT_EQ(announced, 0);

    // Coins past the limit stop there.
    for (const int change : {INT_MAX - 49, 100, INT_MAX}) {
        // 50 + (INT_MAX - 49) is one more than an int can hold. The call still returns true,
        // although only part of the amount is added.
        EXPECT_TRUE(Coins().UpdateCoin(change)) << change;
        EXPECT_EQ(Coins().Coin(), INT_MAX) << change;
    }
    EXPECT_EQ(SaveStore::GetRaw("CustomData_CurrencyData"), fmt::format(R"({{"_coin":{}}})", INT_MAX));
    // Spending the whole balance is allowed: only a result below zero is refused.
    EXPECT_TRUE(Coins().UpdateCoin(-INT_MAX));
    EXPECT_EQ(Coins().Coin(), 0);
}

TEST_F(DataTest, ADelayedAnnouncementWaitsForGameTimeAndTellsTheBalanceOfThatMoment) {
    using Heard = std::vector<std::pair<int, int>>;
    AddDataManager();
    Heard heard;
    Global::EventManager::OnUpdateCoin.Subscribe(owner, [&](int from, int to) { heard.emplace_back(from, to); });
    // The announcement waits 1.5 s, but the balance changes at once, so the immediate one for -30
    // reports 100 to 70.
    Coins().UpdateCoin(100, 1.5f);
    Coins().UpdateCoin(-30);
    Time::SetScale(0);
    // Game time stands still during these two seconds, so the delayed announcement does not come.
    RunSeconds(2);
    EXPECT_EQ(heard, (Heard{{100, 70}}));
    Time::SetScale(1);
    RunSeconds(1.6);
    // The delayed pair keeps its old starting value of 0 but ends at 70, the balance when it is
    // sent, not the 100 of its own change.
    EXPECT_EQ(heard, (Heard{{100, 70}, {0, 70}}));
}

TEST_F(DataTest, SkinLookupsSeeOnlyAvailableSkins) {
    AddDataManager();
    const SkinInfoSO& skins = DataManager::Instance->SkinInfoSO();
    EXPECT_EQ(skins.GetPlayerSkin().Id(), 3);
    // Skin 1 is unavailable, so the lookup gives the first available skin instead.
    EXPECT_EQ(skins.GetSkin(1).Id(), 2);
    std::set<int> drawn;
    // With even odds, 30 draws from two skins would miss one of them about once in 500 million
    // runs. Excluding skin 3 leaves only skin 2 to draw.
    for (int i = 0; i < 30; ++i) {
        drawn.insert(skins.GetRandomSkin().Id());
        EXPECT_EQ(skins.GetRandomSkin(3).Id(), 2);
    }
    EXPECT_EQ(drawn, (std::set{2, 3}));

    // The list for false holds the locked skins. Skin 2 is the only one, so unlocking it empties
    // the list.
    skins.GetAllSkin(false).at(0)->SetUnlocked(true);
    EXPECT_EQ(SaveStore::GetRaw("Skin_2_is_unlock"), "true");
    EXPECT_TRUE(skins.GetAllSkin(false).empty());
}

TEST_F(DataTest, GameLookupsFallBackRatherThanFail) {
    using enum MiniGameMode;
    AddDataManager();
    const MiniGameContainerSO& games = DataManager::Instance->MiniGameContainerSO();
    // KNIFE is not in the catalogue, so the first entry, with id 4, is returned.
    EXPECT_EQ(games.GetMiniGame(KNIFE).ID(), 4);
    // All three catalogued games are excluded here, which leaves nothing to choose from, and the
    // call still must not throw.
    EXPECT_NO_THROW(games.GetRandomMiniGame({HOPSCOTCH, THE_FLOOR_IS_LAVA, Balance}));
}

TEST_F(DataTest, AStoredDictionaryStopsAtTheShorterListAndKeepsAKeysLastValue) {
    SerializedDictionary<int, char> dictionary;
    // Four keys meet three values, so key 3 is dropped. Key 1 occurs twice and its later value 'c'
    // replaces 'a', but it keeps its first place when written back.
    dictionary.keyData = {1, 2, 1, 3};
    dictionary.valueData = {'a', 'b', 'c'};
    dictionary.OnAfterDeserialize();
    dictionary.OnBeforeSerialize();
    EXPECT_EQ(dictionary.keyData, (std::vector{1, 2}));
    EXPECT_EQ(dictionary.valueData, (std::vector{'c', 'b'}));
}

}
