#pragma once

#include "engine/core/AppLocal.h"

#include <string>

/// Small things that several screens share.
struct Static {
    /// Set once the first-launch loading bar has gone.
    static inline AppLocal<bool> FirstLoadingFinish;

    /// The stored progress of the win screen's skin offer.
    static float UnlockSkinProgress();
    static void SetUnlockSkinProgress(float progress);

    /// Makes a display name fit for an analytics name.
    static std::string ReplaceSpaceWithUnderscore(std::string text);
};
