#pragma once

#include "engine/ui/Image.h"

/// A bar with an icon that rides on the end of its fill.
struct LoadingBar {
    Ref<Image> loadingFill;
    /// Anchored to the left end of the fill.
    Ref<RectTransform> loadingIcon;

    float Value() const { return loadingFill->FillAmount(); }

    /// Clamped to [0, 1].
    void SetValue(float value) const {
        loadingFill->SetFillAmount(value);
        loadingIcon->SetAnchoredPosition({Value() * loadingFill->GetRect().Width(), 0});
    }
};
