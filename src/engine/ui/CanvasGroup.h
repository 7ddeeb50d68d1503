#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

/// Fades its entity and all under it, and can take them out of the reach of touches.
class CanvasGroup final : public Component {
public:
    struct Setup {
        float alpha = 1;
        /// While false, touches pass through everything in the group.
        bool blocksTouches = true;
    };
    CanvasGroup() = default;
    explicit CanvasGroup(const Setup& setup) : _setup(setup) {}

    float Alpha() const { return _setup.alpha; }
    void SetAlpha(float alpha) { _setup.alpha = Clamp01(alpha); }
    Tween FadeTo(float alpha, float seconds) {
        return Tween::To(Ref(this), &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
    }
    bool BlocksTouches() const { return _setup.blocksTouches; }
    void SetBlocksTouches(bool blocks) { _setup.blocksTouches = blocks; }
    /// While false, everything in the group still stops touches, but nothing answers them.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable) { _isInteractable = interactable; }

private:
    Setup _setup;
    bool _isInteractable = true;
};
