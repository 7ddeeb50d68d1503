/*
 * Hides the waypoint's mesh on creation and picks a follower at random; with none to pick, the
 * empty reference tells a bot to stop.
 */
#include "minigames/floor_is_lava/MoveDirection.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

namespace MiniGame::TheFloorIsLava {

void MoveDirection::OnCreate() {
    if (auto* mesh = GetEntity().Find<MeshRenderer>()) {
        mesh->SetEnabled(false);
    }
}

Ref<MoveDirection> MoveDirection::GetMoveTarget() const {
    return _moveTargets.empty() ? Ref<MoveDirection>() : Random::Pick(_moveTargets);
}

}
