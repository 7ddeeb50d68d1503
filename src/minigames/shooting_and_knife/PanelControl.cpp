/*
 * Switches from the weapon choice to the fight view and keeps the count of enemies current by
 * listening for eliminations.
 */
#include "minigames/shooting_and_knife/PanelControl.h"

#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/shooting_and_knife/UIWeapon.h"

#include <fmt/core.h>

namespace MiniGame::ShootingAndKnife {

void PanelControl::OnStart() {
    _setup.step1->SetActive(true);
    _setup.step2->SetActive(false);
    for (std::size_t i = 0; i < _setup.uiWeapons.size(); ++i) {
        // The position in the list becomes the weapon index, and each entry needs its sprite.
        _setup.uiWeapons[i]->InitInfo(_setup.spritesWeapon.at(i), static_cast<int>(i), *this);
    }
    EventManager::OnPlayerEliminate.Subscribe(this, [this](const PlayerBase& player) {
        if (!player.IsHuman()) {
            ++_countEnemyDie;
            ShowCount();
        }
    });
}

void PanelControl::SetCountEnemy(int c) {
    _sumEnemy = c;
    ShowCount();
}

void PanelControl::HidePanelChooseWeapon() const {
    _setup.step1->SetActive(false);
    _setup.step2->SetActive(true);
}

void PanelControl::ShowCount() const {
    // Shows those left over the total: with 5 enemies and 2 fallen it reads "3/5".
    _setup.textEnemy->SetText(fmt::format("{0}/{1}", _sumEnemy - _countEnemyDie, _sumEnemy));
}

}
