#pragma once

#include "engine/scene/Template.h"

class ParticleEmitter;

namespace MiniGame::BreakingIce {

class IceCube;

/// The floor. In each cycle some of its cubes, more every time, shake, drop and rise again. Times are game time.
class MapController final : public Component {
public:
    struct Setup {
        /// The floor's base, hidden while cubes are down.
        Ref<Entity> ground;
        std::vector<Ref<IceCube>> allIceCube;
        /// How long the cubes shake, stay down, and take to rise.
        float warningTime = 2, hangTime = 2, revertTime = 1;
        Ref<ParticleEmitter> groundSnowFX;
        Template<> cubeRestictZonePrefab;
        /// The fewest and the most cubes that a cycle drops; both are held to their number.
        int startDropNumber = 10, maxDropNumber = 50;
    };
    explicit MapController(Setup setup);

    /// A cycle is running.
    bool InAction() const { return _inAction; }
    void StartAction();
    /// The least time in which a cycle is worth starting.
    float GetMinDropTime() const { return _warningTime + _hangTime / 2; }
    /// Any cube, whatever its phase.
    Entity& GetRandomIceCube() const;
    const std::vector<Ref<IceCube>>& AllIceCube() const { return _allIceCube; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine IE_Drop();
    std::vector<Ref<IceCube>> ChooseCubes();
    void OnPLayerRevive();

    Ref<Entity> _ground;
    std::vector<Ref<IceCube>> _allIceCube;
    float _warningTime, _hangTime, _revertTime;
    Ref<ParticleEmitter> _groundSnowFX;
    Template<> _cubeRestictZonePrefab;
    int _startDropNumber, _maxDropNumber;
    /// For the next cycle.
    int _dropNumber;
    bool _inAction = false;
};

}
