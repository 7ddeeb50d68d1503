/*
 * Lays widgets out from anchors, pivot and size, and converts their rectangles to pixels. The
 * setters change `_setup` and call `Refresh`, which measures the anchor point and size in the
 * nearest rectangle above, moves the entity along, and passes a change of size on to the
 * rectangles below. `LayOutIf` repeats the same arithmetic on a matrix and a frame of its own, so
 * the two must stay in step.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

#include <algorithm>

namespace {

const Canvas& CanvasOf(const Entity& entity) {
    const Canvas* canvas = entity.FindInParents<Canvas>();
    if (!canvas) {
        throw std::logic_error("The widget \"" + entity.Name() + "\" is not inside a canvas");
    }
    return *canvas;
}

/// The bounds of `rect`'s corners, through `matrix`.
Rect Bounds(const Mat4& matrix, const Rect& rect) {
    const Vec2 center = matrix * Vec4{rect.Center(), 0, 1};
    const Vec2 size = rect.Size();
    // Absolute axes give the extent under any rotation: 100 by 20 turned by 90 degrees reaches 10
    // across and 50 up from the centre.
    const Vec2 reach = (glm::abs(Vec2{matrix[0]}) * size.x + glm::abs(Vec2{matrix[1]}) * size.y) * 0.5f;
    return {center - reach, center + reach};
}

Rect ToScreen(const Canvas& canvas, const Rect& world) {
    return {canvas.WorldToScreen({world.min, 0}), canvas.WorldToScreen({world.max, 0})};
}

/// The scale that fits `size` in `room`.
float Fit(Vec2 room, Vec2 size) {
    const Vec2 share = room / size;
    // The 1 keeps it from ever enlarging: 500 by 100 in a room of 400 by 300 gives 0.8.
    return std::min({share.x, share.y, 1.0f});
}

}

RectTransform& RectTransform::Of(Entity& entity) {
    auto* rect = entity.Find<RectTransform>();
    return rect ? *rect : entity.Add<RectTransform>(Stretched());
}

void RectTransform::OnAttach() {
    if (GetEntity().Find<RectTransform>() != this) {
        throw std::logic_error("The widget \"" + GetEntity().Name() + "\" already has a rectangle");
    }
    // Where the entity already stands counts as an offset from the anchors, on top of the one in
    // the setup.
    _setup.position += Vec2{GetEntity().LocalPosition()};
    Place(_setup);
}

void RectTransform::Place(const Setup& setup) {
    _setup = setup;
    // `SetAnchoredPosition` adds `_anchorPoint`, so that has to be measured for the new anchors
    // first.
    Refresh();
    SetAnchoredPosition(_setup.position);
    RefreshUnder(GetEntity());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetAnchoredPosition3D({position, GetEntity().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 size) {
    _setup.size = size;
    Refresh();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    _setup.anchorMin = min;
    _setup.anchorMax = max;
    Refresh();
}

void RectTransform::SetPivot(Vec2 pivot) {
    _setup.pivot = pivot;
    Refresh();
    // The children's frame is `LocalRect`, which shifts with the pivot although the size stays the
    // same, and `Refresh` goes down only when the size changes.
    RefreshUnder(GetEntity());
}

void RectTransform::Refresh() {
    Entity& entity = GetEntity();
    const Entity& parent = *entity.Parent();
    const auto* outer = parent.FindInParents<RectTransform>();
    const Rect frame = outer ? outer->LocalRect() : Rect{};

    const Vec2 anchorPoint = AnchorPointIn(frame);
    // Under a new parent it stays where `SetParent` put it.
    if (anchorPoint != _anchorPoint && _parent == parent.Id()) {
        // `AnchoredPosition3D` still subtracts the old anchor point, so this must run before
        // `_anchorPoint` is replaced. If the anchor point goes from x = 100 to 150, the entity
        // moves 50 to the right.
        entity.SetLocalPosition(AnchoredPosition3D() + Vec3{anchorPoint, 0});
    }
    _anchorPoint = anchorPoint;
    _parent = parent.Id();

    const Vec2 size = SizeIn(frame);
    if (_setup.shrinkToFit) {
        entity.SetLocalScale(Fit(frame.Size(), size));
    }
    // An unchanged size ends the descent, as nothing below depends on anything else that changed
    // here.
    if (size != _size) {
        _size = size;
        RefreshUnder(entity);
    }
}

Vec2 RectTransform::AnchorPointIn(const Rect& frame) const {
    // With equal anchors the pivot drops out; with anchors 0 and 1 the point lies at the pivot's
    // fraction of the frame.
    return frame.min + frame.Size() * glm::mix(_setup.anchorMin, _setup.anchorMax, _setup.pivot);
}

Vec2 RectTransform::SizeIn(const Rect& frame) const {
    // In a frame 400 wide, anchors 0.25 and 0.75 with a size of 20 give 200 + 20 = 220.
    return frame.Size() * (_setup.anchorMax - _setup.anchorMin) + _setup.size;
}

void RectTransform::RefreshUnder(const Entity& entity) {
    for (const auto& child : entity.Children()) {
        if (auto* rect = child->Find<RectTransform>()) {
            rect->Refresh();
        } else {
            // An entity without a rectangle is looked through, since those beneath it are laid out
            // in the same frame.
            RefreshUnder(*child);
        }
    }
}

Rect RectTransform::WorldRect() const {
    return Bounds(GetEntity().WorldMatrix(), LocalRect());
}

Rect RectTransform::ScreenRect() const {
    return ToScreen(CanvasOf(GetEntity()), WorldRect());
}

Rect RectTransform::ScreenRectIf(const RectTransform& outer, Rect outerRect) const {
    Mat4 matrix = outer.GetEntity().WorldMatrix();
    Rect frame = outerRect;
    LayOutIf(outer, &GetEntity(), matrix, frame);
    return ToScreen(CanvasOf(GetEntity()), Bounds(matrix, frame));
}

void RectTransform::LayOutIf(const RectTransform& outer, const Entity* entity, Mat4& matrix, Rect& frame) const {
    if (entity == &outer.GetEntity()) {
        return;
    }
    // Running out of parents means that `outer` is not above this widget.
    if (!entity) {
        throw std::logic_error("The widget \"" + GetEntity().Name() + "\" is not inside \"" + outer.GetEntity().Name() +
                               "\"");
    }
    // As `Refresh` would lay each one out, from the outer rectangle in.
    LayOutIf(outer, entity->Parent(), matrix, frame);
    Vec3 position = entity->LocalPosition(), scale = entity->LocalScale();
    if (const auto* rect = entity->Find<RectTransform>()) {
        const Vec2 size = rect->SizeIn(frame);
        // The anchored position is kept and only the anchor point is measured anew, in the
        // supposed frame.
        position = {rect->AnchoredPosition() + rect->AnchorPointIn(frame), position.z};
        if (rect->_setup.shrinkToFit) {
            scale = Vec3{Fit(frame.Size(), size)};
        }
        // From here on, the entities further in are laid out in this rectangle. One without a
        // rectangle adds only its transform and leaves the frame as it is.
        frame = rect->RectAround(size);
    }
    matrix = matrix * ComposeMatrix(position, entity->LocalRotation(), scale);
}

Vec2 RectTransform::ScreenPosition() const {
    return CanvasOf(GetEntity()).WorldToScreen(GetEntity().Position());
}

Vec2 RectTransform::ScreenToLocal(Vec2 pixels) const {
    // Inverted in the plane, since a widget may be scaled to nothing in depth.
    const Mat4& matrix = GetEntity().WorldMatrix();
    const Vec2 offset = Vec2{CanvasOf(GetEntity()).ScreenToWorld(pixels)} - Vec2{matrix[3]};
    return glm::inverse(glm::mat2{Vec2{matrix[0]}, Vec2{matrix[1]}}) * offset;
}
