/*
 * Turns the entity that carries a runner's animation to a yaw of 180 degrees over 0.2 s when the
 * runner enters.
 */
#include "minigames/floor_is_lava/FinishLine.h"

#include "engine/tween/Tween.h"
#include "minigames/floor_is_lava/Runner.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kTurnTime = 0.2f;

}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (const PlayerBase* runner = FindRunner(other.GetEntity())) {
        Tween::Rotate(runner->Anim().GetEntity(), Euler(0, 180, 0), kTurnTime);
    }
}

}
