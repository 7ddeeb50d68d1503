/*
 * Stores this checkpoint in the controller when the human enters it, replacing the one before,
 * even if that lay further along.
 */
#include "minigames/floor_is_lava/CheckPoint.h"

#include "foundation/core/TagHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

namespace MiniGame::TheFloorIsLava {

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (other.GetEntity().HasTag(TagHelper::PLAYER)) {
        RunningGame<TheFloorIsLavaController>()->CheckPoint = this;
    }
}

}
