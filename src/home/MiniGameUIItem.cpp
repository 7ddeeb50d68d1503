/*
 * Binds a list tile to one game's entry, and on a tap chains an interstitial and the start of that
 * game. SetupUI has to come before a tap, since Play reads the mode through the pointer stored
 * there.
 */
#include "home/MiniGameUIItem.h"

#include "engine/scene/Entity.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/core/Static.h"
#include "foundation/data/MiniGameInfo.h"
#include "foundation/flow/GameManager.h"
#include "foundation/ui/UIHelper.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/core.h>

namespace Home {

void MiniGameUIItem::SetupUI(const MiniGameInfo& gameInfoSO) {
    _gameInfoSO = &gameInfoSO;
    _face.Show(gameInfoSO);
    GetEntity().SetName(fmt::format("game_{}", ToString(gameInfoSO.GameMode())));
}

void MiniGameUIItem::OnClickMe() {
    UIHelper::SingleInteractUIWithEffect([this] {
        Global::EventManager::BlockUIRaycast(true);
        AdsManager::Instance->ShowInterstitial({this, &MiniGameUIItem::Play}, "Select_minigame", false);
    });
}

void MiniGameUIItem::Play() {
    GameManager::Instance->StartGame(_gameInfoSO->GameMode());
    // Read after StartGame, so that the logged name is that of the manager's current game.
    const std::string& name = GameManager::Instance->MiniGameInfo()->GameName();
    AnalyticsManager::Instance->LogEvent("click_game_" + Static::ReplaceSpaceWithUnderscore(name));
}

}
