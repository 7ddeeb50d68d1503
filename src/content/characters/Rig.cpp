/*
 * Builds the entity tree that clips move: a rig holding the body, with head, tail, legs and wings
 * below it. The names come from the same `Bone` constants that `Animate` uses for its tracks, so
 * bones and tracks must change together.
 */
#include "content/characters/Rig.h"

#include "content/characters/ChickenShape.h"
#include "engine/render/BlobShadow.h"
#include "foundation/characters/RagdollAutoSetup.h"
#include "foundation/core/LayerMaskHelper.h"

namespace Chicken {

namespace {

Entity& AddBone(Entity& parent, const char* name, Vec3 joint, const Part& part) {
    Entity& bone = parent.AddChild(name, {.position = joint});
    part.AddTo(bone);
    return bone;
}

}

Rig AddRig(Entity& parent, const Parts& parts) {
    // A leg hangs from the body, so its hip is measured from the body's centre. It matches the leg
    // that `Skeleton` works out for a stance at ease.
    const Vec3 hip = kFoot + kUp * kLegLength - kBodyCenter;
    Entity& rig = parent.AddChild(Bone::kRig);
    Entity& body = AddBone(rig, Bone::kBody, kBodyCenter, parts.body);
    Entity& head = AddBone(body, Bone::kHead, kNeck, parts.head);
    Face& face = head.AddChild(Bone::kFace, {.position = kHeadCenter}).Add<Face>();
    AddBone(body, Bone::kTail, kRump, parts.tail);
    AddBone(body, Bone::kLeftLeg, OnLeft(hip), parts.leftLeg);
    AddBone(body, Bone::kRightLeg, hip, parts.rightLeg);
    AddBone(body, Bone::kLeftWing, OnLeft(kShoulder), parts.leftWing);
    Entity& wing = AddBone(body, Bone::kRightWing, kShoulder, parts.rightWing);

    // On the body, so that it follows a ragdoll.
    const LayerMask characters{kRagdollLayer, LayerMaskHelper::CHARACTER, LayerMaskHelper::CHARACTER_NO_COLLISION};
    // Character layers do not count as ground, so the shadow falls past the chicken's own
    // colliders.
    body.Add<BlobShadow>({.radius = 0.66f, .groundLayers = LayerMask::All().Without(characters)});
    return {rig, body, head, wing.AddChild(Bone::kHold, {.position = kWingTip}), face};
}

}
