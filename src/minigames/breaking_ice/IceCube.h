#pragma once

#include "engine/scene/Template.h"

namespace MiniGame::BreakingIce {

/// One cube of the floor. It is enabled only from its warning until it is back in its place.
class IceCube final : public Component {
public:
    /// Shakes, tagged "Warning".
    void Warning();
    /// Tumbles into the deep, and leaves a hole zone beside itself in the hierarchy. The zone is made only once.
    void Drop(const Template<>& restrictZonePrefab);
    /// Rises in that many seconds, once it has finished falling.
    void Revert(float timeRevert);
    /// Back in its place at once, tagged "Walkable".
    void Back2Walkable();

    /// For its looks.
    Signal<> onWarning, onDrop, onWalkable;

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;
    void Fall();
    void Rise();

    Vec3 _defaultPos;
    Quat _defaultRotate;
    bool _enableShake = false, _enableDrop = false, _enableRevert = false;
    /// The axis of the present tumble.
    Vec3 _rotateEuler;
    float _revertSpeed = 0, _revertTime = 0, _revertTimeCount = 0;
    Quat _prevRotate;
    Ref<Entity> _restrictZone;
};

}
