#pragma once

#include "minigames/sugar_honeycomb/HoneycombData.h"

#include <algorithm>

namespace MiniGame::SugarHoneycomb {

/// The shape table. It is never empty.
class ShapeInfoSO {
public:
    explicit ShapeInfoSO(std::vector<HoneycombData> datas) : _datas(std::move(datas)) {}

    const std::vector<HoneycombData>& Datas() const { return _datas; }

    /// No draw is made: it is the first that is unlocked, or else the first of all.
    const HoneycombData& GetRandomUnlockedData() const {
        const auto found = std::ranges::find_if(_datas, &HoneycombData::IsUnlocked);
        return found != _datas.end() ? *found : _datas.at(0);
    }

private:
    std::vector<HoneycombData> _datas;
};

}
