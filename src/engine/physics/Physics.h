#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Layer.h"

#include <optional>
#include <vector>

class Collider;

/// Questions to the enabled colliders, where their transforms have them now.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// What a cast can hit.
struct Filter {
    LayerMask layers = LayerMask::All();
    bool triggers = false;
    /// False leaves only scenery: the colliders without a `Rigidbody`.
    bool bodies = true;
};

struct Hit {
    /// Never null; good until the end of the frame.
    Collider* collider = nullptr;
    Vec3 point, normal;
    float distance = 0;
};

/// The nearest hit, passing over any collider that `origin` is inside. `direction` may have any length.
std::optional<Hit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, const Filter& filter = {});
/// All that a moving sphere touches, nearest first; what it starts in is at distance zero.
std::vector<Hit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, const Filter& filter = {});

/// For the rest of the launch, colliders on these two layers (which may be the same) neither collide nor trigger.
void IgnoreLayers(std::string_view first, std::string_view second);

}
