#include "engine/storage/Database.h"
#include "engine/storage/SaveStore.h"
#include "foundation/core/Static.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "minigame/round/GamePlayManager.h"
#include "services/rating/RateManager.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/GameTest.h"

#include <fmt/ranges.h>

namespace {

using Keys = std::vector<std::string>;
/// Of each group of keys.
using Values = std::vector<std::vector<std::optional<std::string>>>;

class StoreFaultTest;

/// Steps of the game that change several stored values each, and how to come to them.
struct Step {
    const char* name;
    std::function<void(StoreFaultTest&)> reach;
    std::function<void(StoreFaultTest&)> take;
    /// What each step changes, asked once they have been reached.
    std::function<std::vector<Keys>()> keys;
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

std::string SkinKey(std::string_view offered) {
    return fmt::format("Skin_{}_is_unlock", SaveStore::Get(offered, 0));
}

class StoreFaultTest : public GameTest, public testing::WithParamInterface<Step> {
public:
    using GameTest::game;
    using GameTest::Launch;
    using GameTest::Press;
    using GameTest::Reach;
    using GameTest::WatchVideo;

    void LaunchWithCoins(int coins) {
        Launch();
        DataManager::Instance->CurrencyData().UpdateCoin(coins - Coins());
    }

    void Win() {
        Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
        MiniGame::RunningGame()->GameWin();
        Reach("no_thanks");
        game->Wait(1);
    }

    void OpenOffer() {
        Win();
        Press("no_thanks");
        Reach("unlock_video");
        Reach("no_thanks");
    }

protected:
    struct Outcome {
        Values before, after;
        int writes = 0;
    };

    /// From a fresh install, so that every time the step finds the same.
    void ComeTo(const Step& step) {
        game.reset();
        for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
            std::filesystem::remove_all(file);
        }
        step.reach(*this);
        _keys = step.keys();
    }

    /// Takes the step while the writes from the `firstFailing`th on fail, and answers what memory and the file then
    /// hold.
    std::pair<Values, Values> Take(const Step& step, int firstFailing, int* writes = nullptr) {
        Values inMemory;
        {
            const FailingWrites failing(firstFailing);
            step.take(*this);
            game->Wait(0.1);
            inMemory = InMemory();
            if (writes) {
                *writes = failing.Tried();
            }
        }
        game.reset();
        return {inMemory, Stored()};
    }

    Values InMemory() const {
        // Before a launch nothing is stored.
        return Read([this](const std::string& key) { return game ? SaveStore::GetRaw(key) : std::nullopt; });
    }

    Values Stored() const {
        Database file(data.Path() / "save.db");
        // A launch that failed at its first writes made no table.
        const bool isMade = !file.Run("SELECT 1 FROM sqlite_master WHERE name = 'save'").empty();
        return Read([&](const std::string& key) {
            const std::vector<Database::Row> rows =
                isMade ? file.Run("SELECT value FROM save WHERE key = ?", {key}) : std::vector<Database::Row>{};
            return rows.empty() ? std::nullopt : std::optional(rows.at(0).at(0));
        });
    }

    /// Whether each group holds all of what `before` held or all of what `after` held.
    static bool IsWhole(const Values& values, const Values& before, const Values& after) {
        for (std::size_t group = 0; group < values.size(); ++group) {
            if (values.at(group) != before.at(group) && values.at(group) != after.at(group)) {
                return false;
            }
        }
        return true;
    }

    std::string Describe(const Values& values) const {
        std::vector<std::string> pairs;
        for (std::size_t group = 0; group < _keys.size(); ++group) {
            for (std::size_t i = 0; i < _keys.at(group).size(); ++i) {
                pairs.push_back(fmt::format("{}={}", _keys.at(group).at(i), values.at(group).at(i).value_or("absent")));
            }
        }
        return fmt::format("{}", fmt::join(pairs, " "));
    }

private:
    template <class Reader>
    Values Read(const Reader& read) const {
        Values values;
        for (const Keys& group : _keys) {
            std::vector<std::optional<std::string>>& stored = values.emplace_back();
            for (const std::string& key : group) {
                stored.push_back(read(key));
            }
        }
        return values;
    }

    std::vector<Keys> _keys;
};

TEST_P(StoreFaultTest, KeepsAllOrNoneOfTheStepWhereverTheStoreFails) {
    const Step& step = GetParam();
    ComeTo(step);
    const Values before = InMemory();
    int writes = 0;
    const auto [after, stored] = Take(step, std::numeric_limits<int>::max(), &writes);
    ASSERT_EQ(stored, after);
    for (std::size_t group = 0; group < before.size(); ++group) {
        for (std::size_t i = 0; i < before.at(group).size(); ++i) {
            ASSERT_NE(before.at(group).at(i), after.at(group).at(i)) << "Unchanged: " << Describe(before);
        }
    }

    for (int failing = 1; failing <= writes; ++failing) {
        ComeTo(step);
        const auto [inMemory, kept] = Take(step, failing);
        EXPECT_EQ(inMemory, after) << "Memory, after a failure at write " << failing << ": " << Describe(inMemory);
        EXPECT_TRUE(IsWhole(kept, before, after))
            << "Stored, after a failure at write " << failing << " of " << writes << ": " << Describe(kept);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StoreFaultTest,
    testing::Values(
        Step{"FirstLaunch", [](StoreFaultTest&) {}, [](StoreFaultTest& test) { test.Launch(); },
             [] {
                 return std::vector<Keys>{
                     {"CustomData_CurrencyData", "CustomData_PlayerData"},
                     {"lastTimePlay", "firstTimePlay"},
                     {"AppsFlyerManager_IsUserOrganic", "AppsFlyerManager_IsCheckedUserOrganic"},
                     {"AdjustManager_IsUserOrganic", "AdjustManager_IsCheckedUserOrganic"},
                     // The first, one between and the last of the remote values.
                     {"RemoteVariable_open_ad_on_off", "RemoteVariable_level_show_rate",
                      "RemoteVariable_BANNER_NATIVE_AD_UNIT_ID"},
                 };
             }},
        Step{"ShopPurchase",
             [](StoreFaultTest& test) {
                 test.LaunchWithCoins(200);
                 test.Press("shop");
                 test.Press("next_skin");
                 test.game->Wait(1);
             },
             [](StoreFaultTest& test) { test.Press("buy"); },
             [] {
                 return std::vector<Keys>{{"CustomData_CurrencyData", "Skin_1_is_unlock", "CustomData_PlayerData"}};
             }},
        Step{"ShopVideo",
             [](StoreFaultTest& test) {
                 test.Launch();
                 test.Press("shop");
                 test.Press("next_skin");
                 test.game->Wait(1);
             },
             [](StoreFaultTest& test) { test.WatchVideo("unlock_video"); },
             [] {
                 return std::vector<Keys>{{"Skin_1_is_unlock", "CustomData_PlayerData"}};
             }},
        Step{"OfferShown", [](StoreFaultTest& test) { test.Win(); },
             [](StoreFaultTest& test) {
                 test.Press("no_thanks");
                 test.Reach("unlock_video");
             },
             [] {
                 return std::vector<Keys>{
                     {"Pending_purchase_skin_id", "Pending_unlock_skin_id", "Pending_unlock_skin_progress"}};
             }},
        Step{"OfferPurchase",
             [](StoreFaultTest& test) {
                 test.OpenOffer();
                 DataManager::Instance->CurrencyData().UpdateCoin(5000);
             },
             [](StoreFaultTest& test) { test.game->Tap("buy"); },
             [] {
                 return std::vector<Keys>{
                     {"CustomData_CurrencyData", SkinKey("Pending_purchase_skin_id"), "CustomData_PlayerData"}};
             }},
        Step{"OfferVideo",
             [](StoreFaultTest& test) {
                 test.Launch();
                 Static::SetUnlockSkinProgress(60);
                 test.OpenOffer();
             },
             [](StoreFaultTest& test) { test.WatchVideo("unlock_video"); },
             [] {
                 return std::vector<Keys>{
                     {"Pending_unlock_skin_progress", SkinKey("Pending_unlock_skin_id"), "CustomData_PlayerData"}};
             }},
        Step{"RatingAsked", [](StoreFaultTest& test) { test.Launch(); },
             [](StoreFaultTest&) { GlobalObject::Instance->RateManager()->Show(); },
             [] {
                 return std::vector<Keys>{{"RateManager_IsCallShowRate", "Call_rate_count"}};
             }}),
    [](const testing::TestParamInfo<Step>& info) { return info.param.name; });

}
