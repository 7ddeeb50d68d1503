/*
 * Builds a beast as a small tree of entities and makes it animate, fall and pass on its blows.
 * Head, tail and limbs hang from the body, and the body from the rig, so a lean of the body
 * carries them all. Clips move the bones by name; when the ragdoll goes limp, a flop sends its
 * limbs flying instead. The bones must exist before AddRagdoll runs, and the clip player before
 * the controller that is given it.
 */
#include "content/games/shooting_and_knife/BeastModel.h"

#include "content/games/shooting_and_knife/BeastClips.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/characters/RagdollAutoSetup.h"
#include "foundation/core/LayerMaskHelper.h"
#include "minigames/arena_support/AnimationEvent.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using namespace BeastBone;

/// The hop and the backward spin with which it leaves its feet.
constexpr Vec3 kFlopVelocity{0, 3.8f, -1.2f};
constexpr Vec3 kFlopSpin{-420, 0, 0};
constexpr CapsuleCollider::Setup kLimbShape{.radius = 0.1f, .height = 0.34f, .center = {0, -0.2f, 0}};

// `joint` is measured from the parent, and the mesh is modelled about that same point, so turning
// the entity bends the beast there.
Entity& AddBone(Entity& parent, const char* name, Vec3 joint, const MeshPtr& mesh) {
    Entity& bone = parent.AddChild(name, {.position = joint});
    bone.Add<MeshRenderer>({.mesh = mesh});
    return bone;
}

// The tail is not among the bones listed, so it gets no mass or shape of its own and hangs on to
// the body.
void AddRagdoll(Entity& root, Entity& rig, const BeastShape& shape) {
    const RagdollBone bones[] = {
        {.name = kBody,
         .mass = 2,
         .shape = {.radius = shape.bodyRadius, .height = shape.bodyRadius * 2.4f, .axis = Axis::X}},
        {.name = kHead,
         .mass = 0.4f,
         .shape = {.radius = shape.headRadius, .height = 0, .center = kUp * shape.headRadius * 0.7f},
         .swing = 25},
        {.name = kLeftArm, .mass = 0.15f, .shape = kLimbShape, .swing = 70},
        {.name = kRightArm, .mass = 0.15f, .shape = kLimbShape, .swing = 70},
        {.name = kLeftLeg, .mass = 0.15f, .shape = kLimbShape},
        {.name = kRightLeg, .mass = 0.15f, .shape = kLimbShape},
    };
    Physics::IgnoreLayers(kRagdollLayer, LayerMaskHelper::CHARACTER);
    const std::vector<RagdollData> limbs = RagdollAutoSetup(root, bones);
    // The callback outlives this function, so it keeps its own copy of the limbs.
    root.Add<RagdollController>({.ragdollData = limbs}).onSwitched.Subscribe(root, [limbs, rig = Ref(rig)](bool limp) {
        if (limp) {
            // Limbs that turn under a squashed parent would shear.
            rig->SetLocalScale(1);
            // All limbs get the same velocity, turned to the rig's heading, so the beast leaves
            // the ground in one piece and goes backwards whichever way it faced.
            for (const RagdollData& limb : limbs) {
                limb.rigidbody->SetVelocity(rig->Rotation() * kFlopVelocity);
                limb.rigidbody->SetAngularVelocity(rig->Rotation() * kFlopSpin);
            }
        }
    });
}

}

CharacterAnimController& BuildBeastModel(Entity& root, const BeastShape& shape, const CharacterClips& clips) {
    // Only the joint is mirrored. Both sides share one mesh, which must therefore be symmetrical
    // from left to right.
    constexpr Vec3 kToLeft{-1, 1, 1};
    Entity& rig = root.AddChild(kRig);
    Entity& body = AddBone(rig, kBody, kUp * shape.bodyHeight, shape.body);
    AddBone(body, kHead, shape.neck, shape.head);
    AddBone(body, kTail, shape.rump, shape.tail);
    AddBone(body, kLeftArm, shape.shoulder * kToLeft, shape.arm);
    AddBone(body, kRightArm, shape.shoulder, shape.arm);
    AddBone(body, kLeftLeg, shape.hip * kToLeft, shape.leg);
    AddBone(body, kRightLeg, shape.hip, shape.leg);
    body.Add<BlobShadow>({.radius = shape.bodyRadius + 0.4f, .groundHeight = 0});
    AddRagdoll(root, rig, shape);

    auto& player = root.Add<ClipPlayer>();
    root.Add<AnimationEvent>();
    return root.Add<CharacterAnimController>(
        {.anim = player, .animCollection = root.Add<CharacterAnimCollection>(clips)});
}

}
