/*
 * Keeps the skin offer's progress in the save store, and prepares names by swapping spaces for
 * underscores.
 */
#include "foundation/core/Static.h"

#include "engine/storage/SaveStore.h"

#include <algorithm>

namespace {

constexpr std::string_view kUnlockSkinProgressKey = "Pending_unlock_skin_progress";
/// A percentage.
constexpr float kMostProgress = 100;

}

float Static::UnlockSkinProgress() {
    // The check admits both ends, 0 and 100, and turns down NaN, which fails every such
    // comparison.
    return SaveStore::Get(kUnlockSkinProgressKey, 0.0f,
                          [](float progress) { return progress >= 0 && progress <= kMostProgress; });
}

void Static::SetUnlockSkinProgress(float progress) {
    SaveStore::Set(kUnlockSkinProgressKey, progress);
}

std::string Static::ReplaceSpaceWithUnderscore(std::string text) {
    std::ranges::replace(text, ' ', '_');
    return text;
}
