#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>

class Rigidbody;

namespace Simulation {
class Link;
}

/// Pins its entity's body to another, and keeps the two from colliding. It takes hold, in the pose that they have
/// then, whenever both are active and one turns dynamic; its limits count from that pose. It lets go when the other
/// is destroyed.
class Joint final : public Component {
public:
    enum class Kind {
        Ball,      ///< turns freely
        Hinge,     ///< turns about `axis` only, from `minAngle` to `maxAngle`
        ConeTwist, ///< `axis` leans by up to `swing`, and the body turns about it by up to `twist` either way
    };
    struct Setup {
        Kind kind = Kind::Ball;
        /// None pins it to the world.
        Ref<Rigidbody> connected;
        /// Both in this entity's space.
        Vec3 anchor;
        Vec3 axis = kUp;
        float minAngle = -180, maxAngle = 180;
        float swing = 45, twist = 20;
    };
    explicit Joint(const Setup& setup);
    ~Joint() override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
    std::unique_ptr<Simulation::Link> _link;
};
