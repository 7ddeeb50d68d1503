/*
 * Links the enemies of an arena with the human, in both directions.
 */
#include "minigames/shooting_and_knife/MapController.h"

namespace MiniGame::ShootingAndKnife {

// Keeps the order of the setup list, so that enemy i still matches ring i.
std::vector<Ref<PlayerBase>> MapController::Bot() const {
    std::vector<Ref<PlayerBase>> enemies;
    enemies.reserve(_setup.bot.size());
    for (const Ref<BotActionController>& bot : _setup.bot) {
        enemies.emplace_back(bot->GetEntity().Get<PlayerBase>());
    }
    return enemies;
}

void MapController::InitInfo(PlayerBase& player) const {
    for (const Ref<BotActionController>& bot : _setup.bot) {
        bot->SetTarget({player}, {});
    }
}

}
