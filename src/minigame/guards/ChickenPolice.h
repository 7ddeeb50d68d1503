#pragma once

#include "engine/scene/Entity.h"

#include <deque>

class Animator;
class ParticleEmitter;
class TrailRenderer;

namespace MiniGame {

class MiniGameController;
class PlayerBase;

/// A guard. It turns to each of its targets in turn, fires, and plays the target's death.
class ChickenPolice final : public Component {
public:
    struct Setup {
        /// With the bool "Shooting".
        Ref<Animator> anim;
        /// Placed where each shot starts.
        Ref<Entity> bullet;
        Ref<ParticleEmitter> shootFX;
        /// On the bullet.
        Ref<TrailRenderer> tracerFX;
    };
    explicit ChickenPolice(const Setup& setup);

    bool IsBusy() const { return _isBusy; }
    void Shoot(PlayerBase& player);

private:
    void OnStart() override;
    Routine IE_Shoot();
    void Fire(PlayerBase& target);

    Ref<Animator> _anim;
    Ref<Entity> _bullet;
    Vec3 _shootPos;
    Ref<ParticleEmitter> _shootFX;
    Ref<TrailRenderer> _tracerFX;
    std::deque<Ref<PlayerBase>> _targetList;
    Ref<MiniGameController> _controller;
    bool _isBusy = false;
};

}
