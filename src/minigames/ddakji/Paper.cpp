/*
 * Runs the aim and plays the clips of the tiles. While the component is enabled, each late frame
 * casts a ray from the aim and stores whether it hit; MoveAim switches this on along with the
 * sweep, and LockAim switches it off and returns the last stored answer. A revive puts the thrown
 * tile back.
 */
#include "minigames/ddakji/Paper.h"

#include "engine/core/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/Physics.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/sound/SoundManager.h"
#include "minigames/ddakji/BluePaper.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

constexpr float kSweepTime = 1;
constexpr float kRayLength = 2;

}

void Paper::OnCreate() {
    _anim = GetEntity().Get<ClipPlayer>();
    _aimRender = _setup.aim->Get<SpriteRenderer>();
    PlayIdleAnim();
    ShowAim(false);
    SetEnabled(false);
    EventManager::OnPlayerRevive.Subscribe(this, [this] { _setup.bluePaper->ResetPaper(); });
}

void Paper::OnLateFrame() {
    const Entity& aim = *_setup.aim;
    isTrue = Physics::Raycast(aim.Position(), aim.Forward(), kRayLength, {.layers = _paperLayerMask}).has_value();
    _aimRender->SetSprite(_setup.spritesAnim[isTrue ? 1 : 0]);
}

void Paper::MoveAim() {
    SetEnabled(true);
    ShowAim(true);
    _setup.aim->SetPosition(_setup.left->Position());
    // A round lost to the clock can leave its sweep running, which would pull at the aim together
    // with the new one.
    _sweep.Kill();
    // One way takes 1 s, so the aim is back at the left end after 2 s.
    _sweep = Tween::Move(_setup.aim, _setup.right->Position(), kSweepTime)
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::kForever, LoopType::Yoyo);
}

bool Paper::LockAim() {
    SetEnabled(false);
    _sweep.Kill();
    return isTrue;
}

void Paper::ThrowBluePaper() const {
    _setup.bluePaper->Throw(_setup.aim->Position());
}

void Paper::PlayPaperSlapAnim(bool isWin) const {
    // The idle pose hides this tile, so it has to be shown again for the slap.
    _setup.myPaper->SetActive(true);
    SoundManager::PlayAudio(SoundType::SFX_Throw_Paper);
    _anim->Restart(Random::Pick(isWin ? _setup.winClips : _setup.loseClips));
}

void Paper::PlayIdleAnim() const {
    _setup.myPaper->SetActive(false);
    _anim->Play(_setup.idleClip);
}

void Paper::PlaySlapSFX() const {
    SoundManager::PlayAudio(SoundType::SFX_Slap_Papper);
    _setup.hitFX->Play();
}

}
