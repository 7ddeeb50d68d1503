#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerReceiver.h"

class RectTransform;

enum class AxisOptions { Both, Horizontal, Vertical };

/// An on-screen stick. It takes the touches on its own rectangle, and measures them from the centre of its base.
class Joystick : public Component, public PointerReceiver {
public:
    struct Setup {
        /// The base, and the knob that is its child.
        Ref<RectTransform> background, handle;
        /// How far the knob travels, in radii of the base.
        float handleRange = 1;
        /// Input up to this length counts as none.
        float deadZone = 0;
        AxisOptions axisOptions = AxisOptions::Both;
        /// Snap that axis to -1, 0 or 1.
        bool snapX = false, snapY = false;
        /// Otherwise the base shows only while it is touched.
        bool alwayShowJoystick = false;
    };
    explicit Joystick(const Setup& setup);

    float Horizontal() const;
    float Vertical() const;
    /// Within the unit circle, unless snapped.
    Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far from its centre a touch gives full tilt.
    Vec2 PixelRadius() const;

    float HandleRange() const { return _setup.handleRange; }
    float DeadZone() const { return _setup.deadZone; }
    void SetHandleRange(float range) { _setup.handleRange = std::abs(range); }
    void SetDeadZone(float length) { _setup.deadZone = std::abs(length); }

    /// Zeroes the input and recentres the knob.
    void ResetHandle();

protected:
    void OnStart() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) final;
    void OnPointerUp(const PointerEvent&) override { ResetHandle(); }
    /// Applies the dead zone and the unit circle to the input.
    virtual void HandleInput(float magnitude, Vec2 normalised);

private:
    void FormatInput();
    float Snap(float value, AxisOptions axis) const;

    Setup _setup;
    Vec2 _input;
};

/// A stick whose base stays where it was placed.
class FixedJoystick final : public Joystick {
public:
    using Joystick::Joystick;
};
