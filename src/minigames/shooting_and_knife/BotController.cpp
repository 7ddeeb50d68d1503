/*
 * Ties an enemy's movement and attack components to the fighter they serve, and passes the start
 * of the round and its death on to them. A hit raises the follow flag, which the movement
 * component reads in its frame step to choose between wandering and chasing.
 */
#include "minigames/shooting_and_knife/BotController.h"

#include "foundation/characters/PointCharacter.h"
#include "minigames/shooting_and_knife/BotActionController.h"
#include "minigames/shooting_and_knife/BotMoveController.h"

namespace MiniGame::ShootingAndKnife {

BotController::BotController(Setup setup)
    : Fighter(std::move(setup.fighter), setup.botMode, setup.weapon), _isLoadSkin(setup.isLoadSkin),
      _botMoveController(setup.botMoveController), _botActionController(setup.botActionController) {}

BotActionController& BotController::BotActionController() const {
    return *_botActionController;
}

void BotController::OnCreate() {
    if (_isLoadSkin) {
        Fighter::OnCreate();
        return;
    }
    // With a model already in place the base step is skipped, so the references are looked up
    // here.
    _rigidbody = GetEntity().Find<Rigidbody>();
    _collider = GetEntity().Find<Collider>();
    _anim = GetEntity().FindInChildren<CharacterAnimController>();
    _pointCharacter = _anim->GetEntity().Find<::PointCharacter>();
}

void BotController::OnStart() {
    // Goes first because it reads the round's shooting mode, on which the idle clip and the weapon
    // shown below depend.
    Fighter::OnStart();
    _botMoveController->InitInfo(*this);
    _botActionController->InitInfo(*this);
    InitInfo();
}

void BotController::InitInfo() const {
    if (Mode() == BotMode::Range) {
        ShowWeapon();
    }
}

void BotController::StartGame() {
    Fighter::StartGame();
    _botMoveController->StartGame();
}

void BotController::Die() {
    Eliminate();
    // The movement's frame step merely returns for a fighter that no longer fights and leaves its
    // path in place, so the agent is switched off here.
    _botMoveController->DisableNav();
    DisablePhysic();
    // The human hides the ring of a fallen target too, but only while the fight goes on.
    if (const auto* ring = GetEntity().FindInChildren<CircleTarget>()) {
        ring->Active(false);
    }
}

}
