#pragma once

#include "engine/storage/SaveStore.h"

/// The stored flag behind `RateManager::IsCallShowRate`. It opens at the player's first result, for good; until then
/// no interstitial and no MREC zone shows.
namespace RatingGate {

inline constexpr char kKey[] = "RateManager_IsCallShowRate";

inline bool IsOpen() {
    return SaveStore::Get(kKey, 0) != 0;
}

inline void Open() {
    SaveStore::Set(kKey, 1);
}

}
