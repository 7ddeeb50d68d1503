#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Entity.h"
#include "minigames/floor_is_lava/MoveDirection.h"

namespace MiniGame::TheFloorIsLava {

/// The course: where the bots' paths begin, and the support bridges.
class MapController final : public Component {
public:
    struct Setup {
        /// Inactive at first.
        Ref<Entity> bridges;
        /// At least one.
        std::vector<Ref<MoveDirection>> startTarget;
    };
    explicit MapController(Setup setup) : _bridges(setup.bridges), _startTarget(std::move(setup.startTarget)) {}

    Ref<MoveDirection> GetStartTarget() const { return Random::Pick(_startTarget); }
    void ActiveBridge() { _bridges->SetActive(true); }

private:
    Ref<Entity> _bridges;
    std::vector<Ref<MoveDirection>> _startTarget;
};

}
