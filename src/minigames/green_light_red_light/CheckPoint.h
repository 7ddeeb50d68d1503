#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

/// A row of points across the track.
class CheckPoint final : public Component {
public:
    /// At least one, from one side to the other.
    explicit CheckPoint(std::vector<Ref<Entity>> presetPoints) : _presetPoints(std::move(presetPoints)) {}

    /// Anywhere between the first point and the last.
    Vec3 GetRandomPosition() const;
    /// Fewer when it has fewer.
    std::vector<Vec3> GetRandomDistinctPresetPoint(int number) const;

private:
    std::vector<Ref<Entity>> _presetPoints;
};

}
