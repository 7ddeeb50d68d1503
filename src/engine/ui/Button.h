#pragma once

#include "engine/ui/PointerReceiver.h"
#include "engine/ui/RectTransform.h"

/// Makes its entity's rectangle clickable. It draws nothing itself. Tools know it by its entity's name.
class Button final : public Component, public PointerReceiver {
public:
    Signal<> onClick;

    bool IsInteractable() const override { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsPressed() const { return _fingers > 0; }

private:
    void OnAttach() override { RectTransform::Of(GetEntity()); }
    void OnPointerDown(const PointerEvent&) override { ++_fingers; }
    void OnPointerUp(const PointerEvent&) override { --_fingers; }
    void OnPointerClick(const PointerEvent&) override { onClick(); }

    bool _interactable = true;
    int _fingers = 0;
};
