/*
 * Fits a fixed width of canvas units to the screen and converts between both, with the canvas
 * entity at the screen's centre. A screen of 540 by 960 pixels gives a factor of 0.5 and a height
 * of 1920 units.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Screen.h"
#include "engine/ui/CanvasSystem.h"

float Canvas::ScaleFactor() {
    return Screen::Size().x / kWidth;
}

Vec2 Canvas::Size() {
    return {kWidth, Screen::Size().y / ScaleFactor()};
}

Mat4 Canvas::WorldToScreenMatrix() const {
    const Vec3 origin = Vec3{Screen::Size() * 0.5f, 0} - GetEntity().Position() * ScaleFactor();
    return ComposeMatrix(origin, {}, Vec3{ScaleFactor()});
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return Vec2{point - GetEntity().Position()} * ScaleFactor() + Screen::Size() * 0.5f;
}

// The inverse of `WorldToScreen`, on the canvas's own depth.
Vec3 Canvas::ScreenToWorld(Vec2 pixels) const {
    return GetEntity().Position() + Vec3{(pixels - Screen::Size() * 0.5f) / ScaleFactor(), 0};
}

void Canvas::OnAttach() {
    RectTransform::Of(GetEntity()).Place({.size = Size()});
    System::Get<CanvasSystem>().Add(*this);
}
