/*
 * Turns a touch into a stick vector. The offset from the centre of the base, in radii, loses its
 * locked axis, then passes the dead zone and the unit circle, and the knob is placed from the
 * result. The stored input is not snapped: snapping happens when an axis is read.
 */
#include "minigame/controls/Joystick.h"

#include "engine/core/Log.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

/// Snapping knows eight directions; each reaches this many degrees to either side.
constexpr float kHalfSector = 22.5f;

}

Joystick::Joystick(const Setup& setup) : _setup(setup) {
    SetHandleRange(setup.handleRange);
    SetDeadZone(setup.deadZone);
}

void Joystick::OnStart() {
    if (!GetEntity().FindInParents<Canvas>()) {
        Log::Error("The Joystick is not placed inside a canvas");
    }
    constexpr Vec2 kCentre{0.5f};
    _setup.background->SetPivot(kCentre);
    _setup.handle->SetAnchors(kCentre, kCentre);
    _setup.handle->SetPivot(kCentre);
    _setup.handle->SetAnchoredPosition({});
}

float Joystick::Horizontal() const {
    return _setup.snapX ? Snap(_input.x, AxisOptions::Horizontal) : _input.x;
}

float Joystick::Vertical() const {
    return _setup.snapY ? Snap(_input.y, AxisOptions::Vertical) : _input.y;
}

Vec2 Joystick::PixelRadius() const {
    return _setup.background->Size() / 2.0f * Canvas::ScaleFactor();
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    _setup.background->GetEntity().SetActive(true);
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // On a base 200 pixels wide, a touch 50 pixels right of the centre gives x = 50 / 100 = 0.5.
    _input = (event.position - _setup.background->ScreenPosition()) / PixelRadius();
    FormatInput();
    // Measured after the locked axis is zeroed, so that movement along it counts towards neither
    // the dead zone nor the limit.
    HandleInput(Length(_input), Normalized(_input));
    _setup.handle->SetAnchoredPosition(_input * _setup.background->Size() / 2.0f * _setup.handleRange);
}

void Joystick::FormatInput() {
    if (_setup.axisOptions == AxisOptions::Horizontal) {
        _input.y = 0;
    } else if (_setup.axisOptions == AxisOptions::Vertical) {
        _input.x = 0;
    }
}

void Joystick::HandleInput(float magnitude, Vec2 normalised) {
    if (magnitude <= _setup.deadZone) {
        _input = {};
    } else if (magnitude > 1) {
        _input = normalised;
    }
}

float Joystick::Snap(float value, AxisOptions axis) const {
    if (_setup.axisOptions == AxisOptions::Both) {
        // 0 is level, 90 is straight up or down. A stick at 80 degrees is past 67.5, so Horizontal
        // gives 0 and Vertical gives 1; at 45 degrees both axes keep their sign.
        const float fromLevel = std::abs(Angle(Vec3{_input, 0}, kUp) - 90);
        if (axis == AxisOptions::Horizontal ? fromLevel > 90 - kHalfSector : fromLevel < kHalfSector) {
            return 0;
        }
    }
    return glm::sign(value);
}

void Joystick::ResetHandle() {
    _input = {};
    _setup.handle->SetAnchoredPosition({});
    if (!_setup.alwayShowJoystick) {
        _setup.background->GetEntity().SetActive(false);
    }
}
