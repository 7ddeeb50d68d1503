#pragma once

#include "engine/scene/Entity.h"

/// The rectangle of a widget, in canvas units with y up, laid out within the nearest rectangle above it.
/// Its pivot is the entity's position, so moving the entity moves it. Sizes are right at all times.
class RectTransform final : public Component {
public:
    struct Setup {
        /// Fractions of the parent's rectangle, from its bottom left. Where they differ, it stretches.
        Vec2 anchorMin{0.5f}, anchorMax{0.5f};
        /// A fraction of its own rectangle.
        Vec2 pivot{0.5f};
        /// Of the pivot, from the anchors.
        Vec2 position;
        /// Added to the distance between the anchors.
        Vec2 size{100};
        /// Scaled down evenly, about the pivot, where it would not fit in its parent's rectangle.
        bool shrinkToFit = false;
    };
    /// Covers its parent.
    static constexpr Setup Stretched() { return {.anchorMin = Vec2{0}, .anchorMax = Vec2{1}, .size = Vec2{0}}; }

    RectTransform() : RectTransform(Setup{}) {}
    explicit RectTransform(const Setup& setup) : _setup(setup) {}

    /// The entity's rectangle; one without any is given one that covers its parent.
    static RectTransform& Of(Entity& entity);

    Vec2 AnchoredPosition() const { return Vec2{GetEntity().LocalPosition()} - _anchorPoint; }
    void SetAnchoredPosition(Vec2 position);
    /// With the entity's local z.
    Vec3 AnchoredPosition3D() const { return {AnchoredPosition(), GetEntity().LocalPosition().z}; }
    void SetAnchoredPosition3D(Vec3 position) { GetEntity().SetLocalPosition(position + Vec3{_anchorPoint, 0}); }

    Vec2 Size() const { return _size; }
    float Width() const { return _size.x; }
    float Height() const { return _size.y; }
    /// Makes it this large, however it is anchored.
    void SetSize(Vec2 size) { SetSizeDelta(_setup.size + size - _size); }
    /// The size less the distance between the anchors.
    Vec2 SizeDelta() const { return _setup.size; }
    void SetSizeDelta(Vec2 size);

    Vec2 AnchorMin() const { return _setup.anchorMin; }
    Vec2 AnchorMax() const { return _setup.anchorMax; }
    Vec2 Pivot() const { return _setup.pivot; }
    /// These keep the anchored position and the size delta.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    /// Replaces the whole layout.
    void Place(const Setup& setup);

    /// Around the pivot, before the entity's scale and rotation.
    Rect LocalRect() const { return RectAround(_size); }
    /// The bounds of its four corners.
    Rect WorldRect() const;
    /// The same in pixels. These three throw outside a canvas.
    Rect ScreenRect() const;
    /// Where `ScreenRect` would be if `outer`, a rectangle above it, were laid out as `outerRect` in its present
    /// space. Nothing moves.
    Rect ScreenRectIf(const RectTransform& outer, Rect outerRect) const;
    /// Where its pivot is, in pixels.
    Vec2 ScreenPosition() const;
    /// From pixels to the space of `LocalRect`.
    Vec2 ScreenToLocal(Vec2 pixels) const;

    /// Follows the parent's rectangle. Only needed to see the effect of a change of parent within the same frame.
    void Refresh();

private:
    void OnAttach() override;
    static void RefreshUnder(const Entity& entity);
    /// Carries `matrix` and `frame` from `outer` in to `entity`, as `ScreenRectIf` lays them out. It recurses, to
    /// keep no list of the steps, since rounds ask for it in every frame.
    void LayOutIf(const RectTransform& outer, const Entity* entity, Mat4& matrix, Rect& frame) const;
    /// Its layout within `frame`, the rectangle above it in its parent's space.
    Vec2 AnchorPointIn(const Rect& frame) const;
    Vec2 SizeIn(const Rect& frame) const;
    Rect RectAround(Vec2 size) const { return {-_setup.pivot * size, (1.0f - _setup.pivot) * size}; }

    Setup _setup;
    Vec2 _size;
    Vec2 _anchorPoint; ///< in the parent's space
    ObjectId _parent;  ///< the one that `_anchorPoint` was measured in
};
