/*
 * Freezes a caught runner's body, puts it in the falling pose and lowers it by hand. The body is
 * kinematic meanwhile, so each frame moves the position directly: 0.4 units a second for 5
 * seconds, about 2 units in all. Disabling the component gives the body back to physics.
 */
#include "minigames/floor_is_lava/PlayerEliminate.h"

#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kSinkTime = 5, kSinkSpeed = 0.4f;
/// How long a shot runner may flop about before its limbs are held: loose ones would float on the solid lava.
constexpr float kFlopTime = 0.7f;

}

void PlayerEliminate::OnCreate() {
    _rb = GetEntity().Get<Rigidbody>();
}

void PlayerEliminate::OnEnable() {
    const auto& runner = GetEntity().Get<PlayerBase>();
    _anim = runner.Anim();
    _limbs = _anim->GetEntity().FindAllInChildren<Rigidbody>();
    _sinkTime = kSinkTime;
    _rb->SetVelocity({});
    _rb->SetKinematic(true);
    _anim->TransitionCharacterState(CharacterAnimState::FALL);
    if (runner.IsHuman() || !RunningGame()->IsGameOver()) {
        SoundManager::PlayAudio(SoundType::SFX_Lava_Burn);
    }
}

void PlayerEliminate::OnDisable() {
    _rb->SetKinematic(false);
}

void PlayerEliminate::OnFrame() {
    _sinkTime -= Time::Delta();
    // The countdown starts at 5, so this holds from 0.7 seconds in, once it drops below 4.3, and
    // repeats harmlessly each frame after.
    if (_sinkTime < kSinkTime - kFlopTime) {
        for (const Ref<Rigidbody>& limb : _limbs) {
            limb->SetKinematic(true);
        }
    }
    GetEntity().SetPosition(GetEntity().Position() - kUp * (kSinkSpeed * Time::Delta()));
    if (_sinkTime <= 0) {
        GetEntity().SetActive(false);
    }
}

}
