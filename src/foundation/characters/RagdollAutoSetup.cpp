/*
 * Turns the named bones of a rig into ragdoll limbs and returns them in the order given. Limbs
 * start at rest, with kinematic bodies and disabled colliders, which is the state that
 * `RagdollController::SetActiveRagdoll` later flips.
 */
#include "foundation/characters/RagdollAutoSetup.h"

#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <fmt/core.h>

namespace {

// Round limbs would roll on for ever without it.
constexpr float kAngularDrag = 3;
constexpr float kDrag = 0.3f;

}

std::vector<RagdollData> RagdollAutoSetup(Entity& rig, std::span<const RagdollBone> bones) {
    Physics::IgnoreLayers(kRagdollLayer, kRagdollLayer);
    std::vector<RagdollData> limbs;
    for (const RagdollBone& bone : bones) {
        const Ref<Entity> entity = rig.FindChild(bone.name);
        if (!entity) {
            throw std::invalid_argument(fmt::format("{} has no bone {}", rig.Name(), bone.name));
        }
        entity->SetLayer(kRagdollLayer);
        auto& body =
            entity->Add<Rigidbody>({.mass = bone.mass, .kinematic = true, .drag = kDrag, .angularDrag = kAngularDrag});
        auto& collider = entity->Add<CapsuleCollider>(bone.shape);
        collider.SetEnabled(false);

        // Starting at the parent keeps the bone's own new body out of the search.
        auto* above = entity->Parent()->FindInParents<Rigidbody>();
        // Counts only a body made earlier in this loop, hence parents first: a bone listed before
        // its parent gets no joint to it. The topmost limb stays unjointed even if some other body
        // lies above it.
        if (above && std::ranges::count(limbs, Ref<Rigidbody>(above), &RagdollData::rigidbody) > 0) {
            entity->Add<Joint>({.kind = Joint::Kind::ConeTwist,
                                .connected = above,
                                .axis = bone.axis,
                                .swing = bone.swing,
                                .twist = bone.twist});
        }
        limbs.push_back({body, collider});
    }
    return limbs;
}
