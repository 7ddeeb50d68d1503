#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace MiniGame::TheFloorIsLava {

/// A waypoint of the bots. Its mesh, if it has one, is hidden in play.
class MoveDirection final : public Component {
public:
    /// The waypoints that may follow it; each lies further along z.
    explicit MoveDirection(std::vector<Ref<MoveDirection>> moveTargets) : _moveTargets(std::move(moveTargets)) {}

    /// Any of them; empty at the end of a path.
    Ref<MoveDirection> GetMoveTarget() const;

private:
    void OnCreate() override;

    std::vector<Ref<MoveDirection>> _moveTargets;
};

}
