#pragma once

#include "engine/ui/RectTransform.h"

/// Hides whatever of its entity and those under it lies outside its rectangle, from the eye and from touches.
class RectMask final : public Component {
private:
    void OnAttach() override { RectTransform::Of(GetEntity()); }
};
