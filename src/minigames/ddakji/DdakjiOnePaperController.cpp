/*
 * Adds this game's endings to the shared round flow: the base handler runs first, then a win makes
 * the player dance and a loss hands it to ChickenPoliceManager. A revive undoes the loss in the
 * base class, then revives the player and cuts the camera back to the play view.
 */
#include "minigames/ddakji/DdakjiOnePaperController.h"

#include "minigame/guards/ChickenPoliceManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/ddakji/CameraManager.h"
#include "minigames/ddakji/Paper.h"

namespace MiniGame::DdakjiOnePaper {

DdakjiOnePaperController::DdakjiOnePaperController(Setup setup)
    : MiniGameController(std::move(setup.round)), _paper(setup.paper), _cameraManager(setup.cameraManager) {}

Paper& DdakjiOnePaperController::Paper() const {
    return *_paper;
}

CameraManager& DdakjiOnePaperController::CameraManager() const {
    return *_cameraManager;
}

void DdakjiOnePaperController::OnGameWin() {
    MiniGameController::OnGameWin();
    _player->Anim().TransitionCharacterState(CharacterAnimState::DANCE);
}

void DdakjiOnePaperController::OnGameLose(float delayShowLose) {
    MiniGameController::OnGameLose(delayShowLose);
    ChickenPoliceManager::OnShootPlayer(*_player);
}

void DdakjiOnePaperController::RevivePlayer() {
    // A revive while the round still runs is ignored, so it touches neither the clock nor the
    // camera.
    if (!IsGameOver()) {
        return;
    }
    MiniGameController::RevivePlayer();
    // The clock goes on from where it stood, but a round lost to the clock would be lost again at once.
    if (_gameTime <= 0) {
        ResetTime();
    }
    _player->Revive();
    _cameraManager->ShowPlayPos(false);
}

}
