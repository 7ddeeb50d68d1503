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
    _aimRender = _parts.aim->Get<SpriteRenderer>();
    PlayIdleAnim();
    ShowAim(false);
    SetEnabled(false);
    EventManager::OnGameOver.Subscribe(this, [this] { ShowAim(false); });
    EventManager::OnPlayerRevive.Subscribe(this, [this] { _parts.bluePaper->ResetPaper(); });
}

void Paper::OnLateFrame() {
    const Entity& aim = *_parts.aim;
    isTrue = Physics::Raycast(aim.Position(), aim.Forward(), kRayLength, {.layers = _paperLayerMask}).has_value();
    _aimRender->SetSprite(_parts.spritesAnim[isTrue ? 1 : 0]);
}

void Paper::MoveAim() {
    SetEnabled(true);
    ShowAim(true);
    _parts.aim->SetPosition(_parts.left->Position());
    _sweep.Kill();
    _sweep = Tween::Move(_parts.aim, _parts.right->Position(), kSweepTime)
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::kForever, LoopType::Yoyo);
}

bool Paper::LockAim() {
    SetEnabled(false);
    _sweep.Kill();
    return isTrue;
}

void Paper::ThrowBluePaper() const {
    _parts.bluePaper->Throw(_parts.aim->Position());
}

void Paper::PlayPaperSlapAnim(bool isWin) const {
    _parts.myPaper->SetActive(true);
    SoundManager::PlayAudio(SoundType::SFX_Throw_Paper);
    _anim->Restart(Random::Pick(isWin ? _parts.winClips : _parts.loseClips));
}

void Paper::PlayIdleAnim() const {
    _parts.myPaper->SetActive(false);
    _anim->Play(_parts.idleClip);
}

void Paper::PlaySlapSFX() const {
    SoundManager::PlayAudio(SoundType::SFX_Slap_Papper);
    _parts.hitFX->Play();
}

}
