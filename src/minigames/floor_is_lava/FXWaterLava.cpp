/*
 * Spawns the splash under this entity, which is why the runner's world position is made local
 * first.
 */
#include "minigames/floor_is_lava/FXWaterLava.h"

#include "minigames/floor_is_lava/Runner.h"

namespace MiniGame::TheFloorIsLava {

void FXWaterLava::OnTriggerEnter(Collider& other) {
    if (FindRunner(other.GetEntity())) {
        Instantiate(_fxWater, GetEntity(), {.position = GetEntity().WorldToLocal(other.GetEntity().Position())});
    }
}

}
