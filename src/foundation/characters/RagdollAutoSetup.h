#pragma once

#include "engine/physics/Collider.h"
#include "foundation/characters/RagdollController.h"

#include <span>

/// The layer of all limbs. They pass through each other, so a plump model's parts may overlap.
inline constexpr std::string_view kRagdollLayer = "Ragdoll";

struct RagdollBone {
    std::string_view name;
    float mass = 1;
    CapsuleCollider::Setup shape;
    /// The joint is at the bone's origin: `axis` leans by up to `swing` degrees, and twists by up to `twist`.
    Vec3 axis = kUp;
    float swing = 45, twist = 20;
};

/// For authoring: gives each named bone under `rig` (parents first) a kinematic body, a disabled collider and a joint
/// to the nearest of these bones above it. Throws when a bone is missing.
std::vector<RagdollData> RagdollAutoSetup(Entity& rig, std::span<const RagdollBone> bones);
