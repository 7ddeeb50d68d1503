/*
 * Keeps the needle's animation at rest until drawing begins, and removes the needle once it is no
 * longer needed. HideNeedle ends the trail and the sparks at once, then leaves the lift and the
 * slide to a routine.
 */
#include "minigames/sugar_honeycomb/NeedleController.h"

#include "engine/animation/Animator.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/tween/Tween.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kLift = 1, kLiftSeconds = 0.5f;
constexpr float kAwayX = 40, kAwaySeconds = 2;

}

NeedleController::NeedleController(const Setup& setup)
    : _tipTrail(setup.tipTrail), _needleAnim(setup.needleAnim), _sparkFX(setup.sparkFX) {}

void NeedleController::OnCreate() {
    _needleAnim->SetSpeed(0);
}

void NeedleController::HideNeedle() {
    // Comes before the needle moves, so that its way out adds nothing to the groove.
    _tipTrail->SetEmitting(false);
    _sparkFX->SetActive(false);
    StartRoutine(IE_Hide());
}

Routine NeedleController::IE_Hide() {
    _needleAnim->SetEnabled(false);
    Tween::MoveY(GetEntity(), GetEntity().Position().y + kLift, kLiftSeconds);
    co_await Seconds(kLiftSeconds);
    // The target is an absolute x, unlike the lift above, which is added to the current y.
    Tween::MoveX(GetEntity(), kAwayX, kAwaySeconds).OnComplete({this, [this] {
                                                                    _needleAnim->GetEntity().SetActive(false);
                                                                }});
}

}
