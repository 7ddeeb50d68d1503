/*
 * Scatters traps around the checkpoints' preset points when the map is created, and builds routes
 * for the bots on demand. The two draw separately, so a route may lead through a trap.
 */
#include "minigames/green_light_red_light/MapManager.h"

#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"
#include "minigames/green_light_red_light/CheckPoint.h"
#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

void MapManager::OnCreate() {
    if (DataManager::Instance->MiniGameContainerSO().GetMiniGame(MiniGameMode::GREEN_LIGHT_RED_LIGHT).PlayCount() <=
        0) {
        return;
    }
    // Written as i + 1 so that an empty list does not wrap the unsigned size around.
    for (std::size_t i = 0; i + 1 < _setup.checkPointList.size(); ++i) {
        PlaceTraps(*_setup.checkPointList[i]);
    }
}

void MapManager::PlaceTraps(const CheckPoint& checkPoint) {
    // The + 1 lets the maximum itself be drawn: with 2, a checkpoint gets one or two traps, or
    // fewer if it has fewer points.
    for (const Vec3& point :
         checkPoint.GetRandomDistinctPresetPoint(Random::Range(1, _setup.maxTrapPerCheckPoint + 1))) {
        // Converted to local space because the trap becomes a child of this entity.
        const Vec3 place = GetEntity().WorldToLocal(point + Flat(Random::InsideUnitSphere()));
        _trapList.emplace_back(Instantiate(Random::Pick(_setup.trapsPrefab), GetEntity(), {.position = place}));
    }
}

std::vector<Vec3> MapManager::GenPath() const {
    std::vector<Vec3> path;
    for (const Ref<CheckPoint>& checkPoint : _setup.checkPointList) {
        path.push_back(checkPoint->GetRandomPosition());
    }
    return path;
}

void MapManager::UpdateTraps() {
    for (const Ref<Trap>& trap : _trapList) {
        if (trap->DestroyAfterRevive() && trap->IsActiveAndEnabled()) {
            trap->GetEntity().SetActive(false);
        }
    }
}

}
