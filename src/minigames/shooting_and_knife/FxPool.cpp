/*
 * Places a pooled effect and hands it back to the round's pool after a delay that does not stretch
 * when game time slows.
 */
#include "minigames/shooting_and_knife/FxPool.h"

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

void FxPool::InitInfo(ShootingController& st, Vec3 v3) {
    GetEntity().SetPosition(v3);
    _shootingController = st;
    Tween::After(this, _timeDespawn, [this] { _shootingController->PoolerController().Despawn(*this); }).OnRealTime();
}

}
