/*
 * Throws a tile at a point with a single physics impulse and reacts to what it touches: the first
 * contact with the target plays the bounce, and an earlier contact with anything else plays one
 * slap sound. The start pose is recorded on creation, so that a reset can put the tile back for
 * another throw.
 */
#include "minigames/ddakji/BluePaper.h"

#include "foundation/core/TagHelper.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/ddakji/DdakjiOnePaperController.h"
#include "minigames/ddakji/Paper.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

constexpr float kImpulsePerUnit = 5;

}

void BluePaper::OnCreate() {
    _defaultPos = GetEntity().Position();
    _defaultRotate = GetEntity().Rotation();
    _rb = GetEntity().Get<Rigidbody>();
    GetEntity().SetActive(false);
}

void BluePaper::Throw(Vec3 at) {
    GetEntity().SetActive(true);
    // The impulse grows with the distance: a point 2 units away gets 2 * 5 = 10.
    _rb->AddImpulse((at - GetEntity().Position()) * kImpulsePerUnit);
}

void BluePaper::ResetPaper() {
    _isHitTarget = _isPlayedSFX = false;
    GetEntity().SetPosition(_defaultPos);
    GetEntity().SetRotation(_defaultRotate);
    GetEntity().SetActive(false);
}

void BluePaper::OnContactEnter(const Contact& contact) {
    if (_isHitTarget) {
        return;
    }
    if (contact.OtherEntity().HasTag(TagHelper::TARGET)) {
        _isHitTarget = true;
        RunningGame<DdakjiOnePaperController>()->Paper().PlayBounceAnim();
    } else if (!std::exchange(_isPlayedSFX, true)) {
        SoundManager::PlayAudio(SoundType::SFX_Slap_Papper);
    }
}

}
