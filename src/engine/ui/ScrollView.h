#pragma once

#include "engine/ui/DragTracker.h"
#include "engine/ui/RectTransform.h"

/// A window on taller content: clipped, dragged up and down with inertia and springy ends, or moved by the wheel.
/// Real time.
class ScrollView final : public Component, public ScrollReceiver {
public:
    struct Setup {
        /// A child with its anchors and pivot at the top. Without one, an empty one as wide as the view is made.
        Ref<RectTransform> content;
    };
    ScrollView() = default;
    explicit ScrollView(const Setup& setup) : _content(setup.content) {}

    Entity& Content() const { return _content->GetEntity(); }

    /// How far the content is scrolled, from 0 at its top to `MaxOffset`, in canvas units.
    float Offset() const { return _content->AnchoredPosition().y; }
    float MaxOffset() const;
    /// Clamped; stops any gliding.
    void ScrollTo(float offset);

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    void SetOffset(float offset);
    /// Negative above the top, positive past the bottom, else 0.
    float Overshoot() const;

    Ref<RectTransform> _content;
    DragTracker _drag{1};
    float _velocity = 0;
};
