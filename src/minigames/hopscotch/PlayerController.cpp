/*
 * Adds to the shared jump what only the human needs: a following camera, sounds, the signal for
 * the buttons and a way back after a loss. Contacts and jumps record where a revive should put it.
 */
#include "minigames/hopscotch/PlayerController.h"

#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/EventManager.h"

namespace MiniGame::Hopscotch {

void PlayerController::OnStart() {
    _camera = Camera::Main()->GetEntity();
    // The way back until a walkable surface has been touched.
    _prevPos = GetEntity().Position();
}

void PlayerController::OnLateFrame() {
    if (_enableCameraFollow) {
        const Vec3 from = _camera->Position();
        // Only z follows. With the player at 10 and the camera at 4 the offset is 6, so a player
        // at 13 puts the camera at 7.
        _camera->SetPosition({from.x, from.y, GetEntity().DrawPosition().z - _cameraOffsetZ});
    }
}

void PlayerController::JumpTo(Side side) {
    // Must come before the base call, which overwrites both with the panel ahead.
    _targetGlassPre = _targetGlass;
    _indexGlassTargetPre = _indexGlassTarget;
    Jumper::JumpTo(side);
}

Routine PlayerController::IE_RunUp() {
    SoundManager::PlayAudioLoop(SoundType::SFX_Running, {this, [] { return true; }});
    co_await Jumper::IE_RunUp();
    SoundManager::StopAudio(SoundType::SFX_Running);
    _cameraOffsetZ = GetEntity().Position().z - _camera->Position().z;
    _enableCameraFollow = true;
}

void PlayerController::OnTakeOff() {
    SoundManager::PlayAudio(SoundType::SFX_Jump);
}

void PlayerController::OnFall() {
    SoundManager::PlayAudio(SoundType::SFX_Fall);
}

void PlayerController::CheckLastStep() {
    if (NextStep()) {
        EventManager::OnPlayerFinishJump();
    } else {
        // No choice is left past the last step, so it jumps by itself; the side is ignored.
        JumpRight();
    }
}

void PlayerController::OnContactEnter(const Contact& contact) {
    Jumper::OnContactEnter(contact);
    if (contact.OtherEntity().HasTag(TagHelper::WALKABLE)) {
        _prevPos = GetEntity().Position();
    }
}

void PlayerController::OnFinishChallenge() {
    RunningGame()->GameWin();
    Jumper::OnFinishChallenge();
}

void PlayerController::Revive() {
    Jumper::Revive();
    // The time may have run out in the middle of a jump.
    CancelJump();
    // The cancelled run-up never reaches its own stop, so the loop would play on.
    SoundManager::StopAudio(SoundType::SFX_Running);
    if (_targetGlassPre) {
        // The failed jump gave up this landing point; standing there again, the human takes it
        // back.
        _targetGlassPre->TickPointJumpToRevive(_indexGlassTargetPre);
    }
    GetEntity().SetPosition(_prevPos);
    GetEntity().SetRotation({});
}

}
