/*
 * Keeps the time and the player count on the panel in step with the round's events. The total is
 * fixed at the start; an elimination takes one from the current count, while a revive counts the
 * living afresh.
 */
#include "minigame/panels/PanelInfoBase.h"

#include "engine/ui/Label.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace MiniGame {

PanelInfoBase::PanelInfoBase(const Setup& setup)
    : _timeRemainTxt(setup.timeRemainTxt), _playerCountTxt(setup.playerCountTxt) {}

std::string PanelInfoBase::FormatTime(float seconds) {
    // Rounded before the split into minutes and seconds, so that 59.6 becomes 60 and reads "01:00"
    // rather than "00:60".
    const int whole = RoundToInt(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

void PanelInfoBase::OnStart() {
    _totalPlayer = _currentPlayer = static_cast<int>(RunningGame()->PlayersAlive().size());
    ShowPlayerCount();
}

void PanelInfoBase::OnEnable() {
    Listen(EventManager::OnUpdateTimeRemain, &PanelInfoBase::OnUpdateTimeRemain);
    Listen(EventManager::OnPlayerEliminate, &PanelInfoBase::OnPlayerEliminate);
    // The revived human is among the players again.
    Listen(EventManager::OnPlayerRevive, &PanelInfoBase::RecountPlayers);
}

void PanelInfoBase::OnUpdateTimeRemain(float newTime) {
    _timeRemainTxt->SetText(FormatTime(newTime));
}

void PanelInfoBase::OnPlayerEliminate(PlayerBase&) {
    // Held at 0, so that an elimination before OnStart has counted the players cannot show a
    // negative number.
    _currentPlayer = std::max(_currentPlayer - 1, 0);
    ShowPlayerCount();
}

void PanelInfoBase::RecountPlayers() {
    const auto isAlive = [](const Ref<PlayerBase>& player) { return player->IsAlive; };
    // Checks each entry, as the size of the list would also count a character in it that is not
    // alive.
    _currentPlayer = static_cast<int>(std::ranges::count_if(RunningGame()->PlayersAlive(), isAlive));
    ShowPlayerCount();
}

void PanelInfoBase::ShowPlayerCount() {
    if (_playerCountTxt) {
        _playerCountTxt->SetText(fmt::format("{0}/{1}", _currentPlayer, _totalPlayer));
    }
}

}
