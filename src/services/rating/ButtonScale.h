#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerReceiver.h"

namespace KV::Rate {

/// Swells its target while a finger that pressed this widget is over it, on real time.
class ButtonScale final : public Component, public PointerReceiver {
public:
    struct Setup {
        /// Its own entity when empty.
        Ref<Entity> tfTarget;
        /// At rest, and pressed.
        Vec2 scaleValue{1, 1.1f};
        /// Scale units a second.
        float scaleSpeed = 1;
    };
    ButtonScale() = default;
    explicit ButtonScale(const Setup& setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnDestroy() override { _tween.Kill(); }
    void OnPointerDown(const PointerEvent&) override { SetSwollen(true); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { SetSwollen(false); }
    void SetSwollen(bool swollen);

    Setup _setup;
    bool _isSwollen = false;
    Tween _tween;
};

}
