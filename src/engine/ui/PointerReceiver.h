#pragma once

#include "engine/core/Math.h"

/// A finger, as a widget sees it. Pixels, from the bottom left.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    /// Since this finger's last event.
    Vec2 delta;
    Vec2 pressPosition;
};

/// Inherited by a component that takes touches in its entity's rectangle while it is enabled. A touch goes to all
/// receivers of the topmost such entity, and stays with them wherever it moves.
class PointerReceiver {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    /// Follows every `OnPointerDown`: when the finger lifts, when a scrolling ancestor takes the drag over, or when
    /// the receiver has gone inactive or been paused.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, when the finger lifted over this widget.
    virtual void OnPointerClick(const PointerEvent&) {}

    /// While false it hears of no new touch, but still keeps touches from what is beneath.
    virtual bool IsInteractable() const { return true; }

protected:
    ~PointerReceiver() = default;
};

/// A receiver that takes over the drags that begin on the widgets under it, and the mouse wheel.
class ScrollReceiver : public PointerReceiver {
public:
    /// Positive away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~ScrollReceiver() = default;
};
