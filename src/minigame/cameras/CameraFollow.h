#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/Entity.h"

#include <optional>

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
        /// A box in world space that the target stays in and that must be whole on screen wherever the target goes.
        /// The entity, a perspective camera, keeps its heading but goes to the nearest place from which the box is in
        /// sight for the screen's shape, from the start and from anywhere the follow takes it.
        std::optional<Bounds> inSight;
        /// The share of the screen's height along its bottom that controls cover. As far as the box's fit leaves
        /// room, the target's starting place shows above them.
        float coveredBelow = 0;
    };
    explicit CameraFollow(const Setup& setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnLateFrame() override;
    /// Moves the camera so that the box is in sight from every place that the share of the target's moves reaches.
    void Frame(const Bounds& box);

    Setup _setup;
    Vec3 _start, _targetStart;
};

}
