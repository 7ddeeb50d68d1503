#pragma once

#include "minigames/arena_support/PoolObject.h"

namespace MiniGame::ShootingAndKnife {

class ShootingController;

/// A pooled effect, which plays whenever it is activated.
class FxPool final : public PoolObject {
public:
    /// Seconds of real time.
    explicit FxPool(float timeDespawn = 0.5f) : _timeDespawn(timeDespawn) {}

    /// Moves it to a place in the world, and returns it to the round's pool when its time is up.
    void InitInfo(ShootingController& st, Vec3 v3);

private:
    float _timeDespawn;
    Ref<ShootingController> _shootingController;
};

}
