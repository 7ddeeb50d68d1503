#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame {

/// Keeps its entity where it began relative to a target, trailing a little behind.
class CameraFollow final : public Component {
public:
    struct Setup {
        Ref<Entity> target;
        /// How much of the target's motion along each axis is followed.
        Vec3 share{1, 0, 1};
        /// The gap falls to about a third in 1 / stiffness seconds.
        float stiffness = 8;
    };
    explicit CameraFollow(const Setup& setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Setup _setup;
    Vec3 _start, _targetStart;
};

}
