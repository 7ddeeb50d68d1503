/*
 * Shows and hides a panel, with its animator if there is one. The animated paths start a routine
 * that polls the animator and calls back at the end; the others switch the entity and call back at
 * once.
 */
#include "foundation/ui/UIPanelBase.h"

#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/UIHelper.h"

namespace {

/// Real time, for the animator to get under way before its progress is read.
constexpr float kSettleSeconds = 0.2f;

void SetInteractable(Entity& entity, bool interactable) {
    if (auto* group = entity.Find<CanvasGroup>()) {
        group->SetInteractable(interactable);
    }
}

Routine IE_WaitShow(Ref<Animator> anim, Action callback) {
    const std::string entryState = anim->CurrentState();
    co_await EndOfFrame();
    co_await RealSeconds(kSettleSeconds);
    // Leaving the entry state also ends the wait, so a show cut short by a hide still calls back.
    while (anim->NormalizedTime() < 1 && anim->CurrentState() == entryState) {
        co_await NextFrame();
    }
    callback();
}

Routine IE_WaitHide(Ref<Animator> anim, Ref<Entity> hidden, Action callback) {
    SetInteractable(*hidden, false);
    anim->SetTrigger(UIPanelBase::kHideTrigger);
    co_await EndOfFrame();
    co_await RealSeconds(kSettleSeconds);
    // During a transition the progress may still be that of the state being left, so reaching 1
    // does not count until the transition is over.
    while (anim->IsInTransition() || anim->NormalizedTime() < 1) {
        co_await NextFrame();
    }
    hidden->SetActive(false);
    // Restored only once the entity is inactive, so that no touch gets through during the hide and
    // the next activation starts out interactable.
    SetInteractable(*hidden, true);
    callback();
}

}

Ref<Animator> UIPanelBase::Anim() const {
    return _anim ? _anim : Ref<Animator>(GetEntity().Find<Animator>());
}

void UIPanelBase::Show(Action callback) {
    if (const Ref<Animator> anim = Anim()) {
        ShowWith(*anim, GetEntity(), std::move(callback));
    } else {
        GetEntity().SetActive(true);
        callback();
    }
}

void UIPanelBase::Show(Animator& anim, Action callback) {
    ShowWith(anim, anim.GetEntity(), std::move(callback));
}

void UIPanelBase::Hide(Action callback) {
    // A panel that is inactive or disabled skips the animation and takes the immediate path.
    if (const Ref<Animator> anim = Anim(); anim && IsActiveAndEnabled()) {
        StartRoutine(IE_WaitHide(anim, GetEntity(), std::move(callback)));
    } else {
        GetEntity().SetActive(false);
        callback();
    }
}

void UIPanelBase::Hide(Animator& anim, Action callback) {
    StartRoutine(IE_WaitHide(anim, anim.GetEntity(), std::move(callback)));
}

void UIPanelBase::OnClickOpen() {
    UIHelper::SingleInteractUIWithEffect([this] { Show(); });
}

void UIPanelBase::OnClickClose() {
    UIHelper::SingleInteractUIWithEffect([this] { Hide(); });
}

void UIPanelBase::ShowWith(Animator& anim, Entity& shown, Action callback) {
    // A trigger left over from an earlier hide would send the panel straight back out, so it is
    // cleared before the entity becomes active.
    anim.ResetTrigger(kHideTrigger);
    SetInteractable(shown, true);
    shown.SetActive(true);
    StartRoutine(IE_WaitShow(anim, std::move(callback)));
}
