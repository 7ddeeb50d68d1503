/*
 * Leaves a mini-game for the home scene: logs the exit, then hands the scene load to an
 * interstitial as its callback.
 */
#include "home/GoHome.h"

#include "foundation/core/GlobalEventManager.h"
#include "foundation/core/Static.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/flow/LoadSceneManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/core.h>

void LogGameEvent(std::string_view suffix) {
    // A game named "Lava" with the suffix "_home" is logged as "game_Lava_home". A current game
    // must be set, since its name is read without a check.
    const std::string name = Static::ReplaceSpaceWithUnderscore(GameManager::Instance->MiniGameInfo()->GameName());
    AnalyticsManager::Instance->LogEvent(fmt::format("game_{}{}", name, suffix));
}

void GoHomeFromGame() {
    LogGameEvent("_home");
    const auto load = [] {
        // Whatever blocked touches in the old scene is gone with it, and cannot lift its block.
        const Ref<LoadSceneManager> loader = GlobalObject::Instance->LoadSceneManager();
        loader->LoadSceneAsync(SceneEnum::HOME, Action{loader, [] { Global::EventManager::BlockUIRaycast(false); }});
    };
    // The load is passed together with the scene active at this moment.
    AdsManager::Instance->ShowInterstitial({Scenes::Active(), load}, "Back_home", false);
}
