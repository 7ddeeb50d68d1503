/*
 * Passes presses, drags and releases on to its signals, with the event unchanged.
 */
#pragma once

#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RectTransform.h"

/// The touches on its entity's rectangle, as signals.
class PointerEvents final : public Component, public PointerReceiver {
public:
    Signal<const PointerEvent&> onDown, onDrag, onUp;

private:
    // Touches need a rectangle to land in, so an entity without one gets one here.
    void OnAttach() override { RectTransform::Of(GetEntity()); }
    void OnPointerDown(const PointerEvent& event) override { onDown(event); }
    void OnDrag(const PointerEvent& event) override { onDrag(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp(event); }
};
