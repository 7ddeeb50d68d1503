#pragma once

#include "foundation/core/Singleton.h"

#include <vector>

/// Knows where the `NativeAdsNewUI`s are.
class NativeAdsManager final : public Singleton<NativeAdsManager> {
public:
    std::vector<Ref<Entity>> listNative;
};
