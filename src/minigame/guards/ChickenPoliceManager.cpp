/*
 * Hands each signalled character to the first idle guard in list order; when all are busy, a
 * random one queues it behind its present targets.
 */
#include "minigame/guards/ChickenPoliceManager.h"

#include "engine/core/Random.h"
#include "minigame/guards/ChickenPolice.h"

namespace MiniGame {

void ChickenPoliceManager::OnEnable() {
    Listen(OnShootPlayer, &ChickenPoliceManager::ShootPlayer);
}

void ChickenPoliceManager::ShootPlayer(PlayerBase& player) {
    const auto free = std::ranges::find_if(_chickens, [](Ref<ChickenPolice> guard) { return !guard->IsBusy(); });
    (free != _chickens.end() ? *free : Random::Pick(_chickens))->Shoot(player);
}

}
