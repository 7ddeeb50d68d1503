#pragma once

#include "engine/scene/Entity.h"

class Animator;

/// The base of every screen. A panel is shown when its entity is active.
///
/// Its animator, if it has one, runs on real time: the entry state shows the panel, and the trigger "Hide" leads to
/// a state that hides it and ends. A show's callback runs after the animation, a hide's once the entity is inactive;
/// without an animator both run inside the call. A panel with a `CanvasGroup` answers no touch while it hides.
class UIPanelBase : public Component {
public:
    static constexpr const char* kHideTrigger = "Hide";

    /// Without `anim`, the panel takes the `Animator` of its own entity, if there is one.
    explicit UIPanelBase(Ref<Animator> anim = {}) : _anim(anim) {}

    Ref<Animator> Anim() const;

    virtual void Show(Action callback = {});
    /// Shows the entity of `anim`, a piece of this panel, which must itself be active.
    virtual void Show(Animator& anim, Action callback = {});
    virtual void Hide(Action callback = {});
    virtual void Hide(Animator& anim, Action callback = {});

    /// Button handlers, through the button guard.
    virtual void OnClickOpen();
    virtual void OnClickClose();

private:
    void ShowWith(Animator& anim, Entity& shown, Action callback);

    Ref<Animator> _anim;
};
