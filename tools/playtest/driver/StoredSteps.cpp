/*
 * Lists the game steps that store several values together, and reads and compares those values
 * around a step. A trial calls an entry's `reach` to bring the game to the brink, then its `keys`,
 * then its `take` to make the writes. The keys must be asked in between, because some of their
 * names come from ids that `reach` has put in the store. `ReadEach` and `ReadSaveFile` give values
 * in the shape of the key groups, and `IsWhole` and `Describe` walk them by the same indices. The
 * helpers act on the running game, so they need one launched.
 */
#include "tools/playtest/driver/StoredSteps.h"

#include "engine/storage/Database.h"
#include "engine/storage/SaveStore.h"
#include "foundation/core/Static.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GlobalObject.h"
#include "minigame/round/GamePlayManager.h"
#include "services/rating/RateManager.h"

#include <fmt/ranges.h>

namespace Playtest {
namespace {

using Keys = StoredStep::Keys;

// Ends the game that is held, if there is one, before starting another with the same options, so
// the new one finds what the old one stored. Its signature is that of `StoredStep::Play`, so the
// table uses it directly as a `reach` or a `take`.
void Launch(std::optional<Driver>& game, const Driver::Options& options) {
    game.reset();
    game.emplace(options);
    game->Reach("quick_play");
}

// The last tenth of a second lets the game run on after the tap, so that writes made in the frames
// after closing still belong to the step.
void WatchVideo(Driver& game, std::string_view button) {
    game.Press(button);
    game.Until("ad_close");
    game.Tap("ad_close");
    game.Wait(0.1);
}

// One press of `next_skin` leads to the skin whose flag the shop steps watch, `Skin_1_is_unlock`.
// The wait gives the shop a second before anything is pressed there.
void OpenShopAtSecondSkin(Driver& game) {
    game.Press("shop");
    game.Press("next_skin");
    game.Wait(1);
}

// Declares the round won instead of playing it, so reaching the result panel does not hang on how
// a round goes.
void Win(Driver& game) {
    game.Open(MiniGameMode::GREEN_LIGHT_RED_LIGHT);
    MiniGame::RunningGame()->GameWin();
    game.Reach("no_thanks");
    game.Wait(1);
}

// The result panel and the offer both have a `no_thanks`. Waiting for `unlock_video` first makes
// sure that the second one found is the offer's.
void OpenOffer(Driver& game) {
    Win(game);
    game.Press("no_thanks");
    game.Reach("unlock_video");
    game.Reach("no_thanks");
}

// Works on the live data, so it is called only after `Launch` and within a `reach`, where its
// write is not counted as part of the step.
void GiveCoins(int coins) {
    DataManager::Instance->CurrencyData().UpdateCoin(coins);
}

/// The unlocked flag of the skin stored under `offered`.
std::string SkinKey(std::string_view offered) {
    // A stored id of 3 gives `Skin_3_is_unlock`. The id is read from the open store at the moment
    // of the call, so the offer must have been stored by then.
    return fmt::format("Skin_{}_is_unlock", SaveStore::Get(offered, 0));
}

}

// The table is built at the first call and then shared. Its functions capture nothing and get the
// game and options as arguments, so a step can be taken again and again on different installs.
// Entries read in order: name, reach, take, keys.
const std::vector<StoredStep>& StoredSteps() {
    static const std::vector<StoredStep> steps{
        {"FirstLaunch", [](std::optional<Driver>&, const Driver::Options&) {}, Launch,
         [] {
             // Nothing is launched beforehand, so all the writes of the launch fall within the
             // step. The groups are judged apart: a kill between two of them is allowed, one
             // inside a group is not.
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
        {"UnreadableRecordLaunch",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             // A first launch makes a proper save. The record is then replaced by text that does
             // not parse while the store is still open, and the game is ended so that the step
             // itself launches on it.
             Launch(game, options);
             SaveStore::SetRaw("CustomData_CurrencyData", "{oops");
             game.reset();
         },
         Launch,
         [] {
             // The record and its backup share a group, so a launch that has stored one change
             // without the other counts as half.
             return std::vector<Keys>{{"CustomData_CurrencyData", "CustomData_CurrencyData_backup"}};
         }},
        {"ImpossibleValueLaunch",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             // This parses as a number, unlike the broken record above, but no count of wins can
             // be negative.
             SaveStore::SetRaw("Mini_game_GREEN_LIGHT_RED_LIGHT_win_count", "-5");
             game.reset();
         },
         [](std::optional<Driver>& game, const Driver::Options& options) {
             // The step goes on from the launch to the games, so writes made on the way there are
             // covered too.
             Launch(game, options);
             game->Press("games");
         },
         [] {
             return std::vector<Keys>{
                 {"Mini_game_GREEN_LIGHT_RED_LIGHT_win_count", "Mini_game_GREEN_LIGHT_RED_LIGHT_win_count_backup"}};
         }},
        {"ShopPurchase",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             // Given before the step begins, so that the price is the change of balance that the
             // step is judged by.
             GiveCoins(200);
             OpenShopAtSecondSkin(*game);
         },
         [](std::optional<Driver>& game, const Driver::Options&) { game->Press("buy"); },
         [] {
             // Paying, unlocking and the player's record belong together: coins gone without the
             // skin would be half a purchase.
             return std::vector<Keys>{{"CustomData_CurrencyData", "Skin_1_is_unlock", "CustomData_PlayerData"}};
         }},
        {"ShopVideo",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             OpenShopAtSecondSkin(*game);
         },
         [](std::optional<Driver>& game, const Driver::Options&) { WatchVideo(*game, "unlock_video"); },
         [] {
             // The balance is not watched here, since the video takes the place of the price.
             return std::vector<Keys>{{"Skin_1_is_unlock", "CustomData_PlayerData"}};
         }},
        {"OfferShown",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             // Stops at the result panel, because the press that leaves it is what brings up the
             // offer and belongs to the step.
             Win(*game);
         },
         [](std::optional<Driver>& game, const Driver::Options&) {
             game->Press("no_thanks");
             game->Reach("unlock_video");
         },
         [] {
             return std::vector<Keys>{
                 {"Pending_purchase_skin_id", "Pending_unlock_skin_id", "Pending_unlock_skin_progress"}};
         }},
        {"OfferPurchase",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             OpenOffer(*game);
             // Comes after the offer is open, so the offer is made with the balance as the launch
             // and the win left it.
             GiveCoins(5000);
         },
         [](std::optional<Driver>& game, const Driver::Options&) { game->Tap("buy"); },
         [] {
             // The purchase and the video each have a pending id of their own, so this step looks
             // up one and `OfferVideo` the other.
             return std::vector<Keys>{
                 {"CustomData_CurrencyData", SkinKey("Pending_purchase_skin_id"), "CustomData_PlayerData"}};
         }},
        {"OfferVideo",
         [](std::optional<Driver>& game, const Driver::Options& options) {
             Launch(game, options);
             // A video from here on unlocks the skin.
             Static::SetUnlockSkinProgress(60);
             OpenOffer(*game);
         },
         [](std::optional<Driver>& game, const Driver::Options&) { WatchVideo(*game, "unlock_video"); },
         [] {
             return std::vector<Keys>{
                 {"Pending_unlock_skin_progress", SkinKey("Pending_unlock_skin_id"), "CustomData_PlayerData"}};
         }},
        {"RatingAsked", Launch,
         [](std::optional<Driver>&, const Driver::Options&) { GlobalObject::Instance->RateManager()->Show(); },
         [] {
             return std::vector<Keys>{{"RateManager_IsCallShowRate", "Call_rate_count"}};
         }},
    };
    return steps;
}

// Value `i` of group `g` belongs to key `i` of group `g`; the functions below count on that. The
// reader is passed in so that the open store and a file on disk give results that can be compared.
StoredValues ReadEach(const std::vector<Keys>& groups,
                      const std::function<std::optional<std::string>(const std::string& key)>& read) {
    StoredValues values;
    for (const Keys& group : groups) {
        // This reference holds only until the next group is appended, so it is taken anew in each
        // pass.
        std::vector<std::optional<std::string>>& texts = values.emplace_back();
        for (const std::string& key : group) {
            texts.push_back(read(key));
        }
    }
    return values;
}

StoredValues ReadSaveFile(const std::filesystem::path& file, const std::vector<Keys>& groups) {
    if (!std::filesystem::exists(file)) {
        // With no file the answer still has the full shape, all absent, so it can serve as the
        // `before` of a first launch.
        return ReadEach(groups, [](const std::string&) { return std::nullopt; });
    }
    Database database(file);
    // A launch that ended at its first writes made no table.
    const bool isMade = !database.Run("SELECT 1 FROM sqlite_master WHERE name = 'save'").empty();
    return ReadEach(groups, [&](const std::string& key) -> std::optional<std::string> {
        const std::vector<Database::Row> rows =
            isMade ? database.Run("SELECT value FROM save WHERE key = ?", {key}) : std::vector<Database::Row>{};
        // A missing row stays distinct from a row with empty text.
        return rows.empty() ? std::nullopt : std::optional(rows.at(0).at(0));
    });
}

// With a group that was {1, 0} before and {2, 1} after, both of those pass and {2, 0} fails.
// Groups are judged one by one, so the first may be new while the second is still old. All three
// arguments must come from the same keys.
bool IsWhole(const StoredValues& values, const StoredValues& before, const StoredValues& after) {
    for (std::size_t group = 0; group < values.size(); ++group) {
        if (values.at(group) != before.at(group) && values.at(group) != after.at(group)) {
            return false;
        }
    }
    return true;
}

// Gives pairs such as `a=1 b=absent` on one line, group after group. The values must have been
// read with these same groups.
std::string Describe(const std::vector<Keys>& groups, const StoredValues& values) {
    std::vector<std::string> pairs;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (std::size_t i = 0; i < groups.at(group).size(); ++i) {
            pairs.push_back(fmt::format("{}={}", groups.at(group).at(i), values.at(group).at(i).value_or("absent")));
        }
    }
    return fmt::format("{}", fmt::join(pairs, " "));
}

}
