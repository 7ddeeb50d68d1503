#pragma once

#include "engine/particles/TrailRenderer.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/sound/SoundType.h"
#include "minigames/arena_support/PoolObject.h"

namespace MiniGame::ShootingAndKnife {

class ShootingController;

/// The tag of all that stops a projectile. An arena is closed by it on every side.
inline constexpr std::string_view kFloorTag = "Floor";

/// A bullet or a thrown thing: a trigger that flies straight until it meets the other side or a surface.
class BulletController final : public PoolObject, public ContactListener {
public:
    struct Setup {
        Ref<Rigidbody> rb;
        /// Before the shooter's multiplier.
        float speed = 10;
        std::vector<Ref<TrailRenderer>> trails;
        PoolTemplate fxHitWall;
        /// Whether a hit on a character shows `fxEnd` and plays `soundEnd`.
        bool isShowFxEnd = false;
        PoolTemplate fxEnd;
        SoundType soundEnd = SoundType::None;
    };
    explicit BulletController(Setup setup) : _setup(std::move(setup)) {}

    /// Launches it from where it is. `sp` multiplies its speed.
    void InitInfo(Vec3 direction, ShootingController& st, bool isPlayer, float damage, float sp);
    void Despawn();
    void ShowFxEnd(const Transform& target) const;

    bool IsInFlight() const { return _isInFlight; }
    /// Fired by the human.
    bool IsPlayer() const { return _isPlayer; }
    Vec3 Velocity() const { return _setup.rb->Velocity(); }

private:
    void OnTriggerEnter(Collider& other) override;

    Setup _setup;
    Ref<ShootingController> _shootingController;
    bool _isPlayer = false;
    bool _isInFlight = false;
    float _damage = 0;
};

}
