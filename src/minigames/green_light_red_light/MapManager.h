#pragma once

#include "engine/scene/Template.h"

namespace MiniGame::GreenLightRedLight {

class CheckPoint;
class Trap;

/// The track. It hands out the bots' routes and, from the second play of this game on, scatters traps over every
/// checkpoint but the last.
class MapManager final : public Component {
public:
    struct Setup {
        /// From the start on.
        std::vector<Ref<CheckPoint>> checkPointList;
        std::vector<Template<Trap>> trapsPrefab;
        int maxTrapPerCheckPoint = 2;
    };
    explicit MapManager(Setup setup) : _setup(std::move(setup)) {}

    /// A new route: one random point of each checkpoint.
    std::vector<Vec3> GenPath() const;
    /// Removes the traps that have killed the human.
    void UpdateTraps();
    const std::vector<Ref<Trap>>& Traps() const { return _trapList; }

private:
    void OnCreate() override;
    void PlaceTraps(const CheckPoint& checkPoint);

    Setup _setup;
    std::vector<Ref<Trap>> _trapList;
};

}
