/*
 * Assembles a chicken on one root entity: rig first, then the ragdoll and attach points that hang
 * on its bones, and last the clip player and clip table that the controller is given. When the
 * ragdoll controller reports a switch, the face changes, and a chicken going limp is thrown into
 * the air by setting the speeds of its limbs.
 */
#include "content/characters/ChickenModel.h"

#include "content/characters/ChickenClips.h"
#include "content/characters/ChickenShape.h"
#include "content/characters/Rig.h"
#include "content/characters/WeaponMotions.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/characters/PointCharacter.h"
#include "foundation/characters/RagdollAutoSetup.h"
#include "foundation/core/LayerMaskHelper.h"

namespace Chicken {

namespace {

/// Each chicken keeps its own tempo, so that a crowd never moves in step.
constexpr float kTempoSpread = 0.05f;
/// The hop and the backward spin with which a ragdoll leaves its feet.
constexpr Vec3 kFlopVelocity{0, 3.6f, -0.9f};
// In degrees a second; the twist is the limit of a random turn to either side.
constexpr float kFlopSpin = 330, kFlopTwist = 140;

constexpr CapsuleCollider::Setup kWingShape{.radius = 0.08f, .height = 0.36f, .center = {0, -0.24f, 0}};
constexpr CapsuleCollider::Setup kLegShape{.radius = 0.07f, .height = 0.24f, .center = {0, -0.17f, 0.02f}};
// The names have to match the rig's bones. Body and head make up 1.5 of the total mass of 1.94, so
// the light wings and legs trail after them.
constexpr RagdollBone kLimbs[] = {
    {.name = Bone::kBody, .mass = 1, .shape = {.radius = 0.38f, .height = 0.9f, .axis = Axis::X}},
    {.name = Bone::kHead,
     .mass = 0.5f,
     .shape = {.radius = 0.4f, .height = 0, .center = kHeadCenter},
     .swing = 28,
     .twist = 35},
    {.name = Bone::kLeftWing, .mass = 0.12f, .shape = kWingShape, .swing = 40},
    {.name = Bone::kRightWing, .mass = 0.12f, .shape = kWingShape, .swing = 40},
    {.name = Bone::kLeftLeg, .mass = 0.1f, .shape = kLegShape, .swing = 35},
    {.name = Bone::kRightLeg, .mass = 0.1f, .shape = kLegShape, .swing = 35},
};

Entity& AddDizzyStars(Entity& head) {
    static const MeshPtr kStars = [] {
        Clay clay(Fineness::Near);
        // The gaps between the stars are uneven on purpose of the angles alone: 95, 60, 125 and 80
        // degrees, on a ring of radius 0.64.
        for (const float round : {-75.0f, 20.0f, 80.0f, 205.0f}) {
            clay.Star(0.13f, Glow(kGold, 0.8f),
                      {.position = Euler(0, round, 0) * kForward * 0.64f, .euler = {-15, 0, round}});
        }
        return clay.Build();
    }();
    // A full turn at an even speed ends where it began, so the loop shows neither a jump nor a
    // pause.
    static const ClipPtr kCircling = AnimationClip("Circle", 1.4f)
                                         .Rotation("", Keys<Vec3>({{0, {}}, {1.4f, {0, 360, 0}, Ease::Linear}}))
                                         .Looping()
                                         .Build();
    Entity& halo = head.AddChild(kDizzyStars, {.position = kHeadCenter + Vec3{0, 0.45f, 0}});
    // The stars start out hidden; `AddRagdoll` hands them to the `RagdollController` as
    // `fxEletric`.
    halo.SetActive(false);
    halo.Add<MeshRenderer>({.mesh = kStars});
    halo.Add<ClipPlayer>({.autoPlay = kCircling});
    return halo;
}

/// Knocks a chicken that has just gone limp off its feet, with its wings flung out.
void Flop(Entity& rig, const std::vector<RagdollData>& limbs) {
    // Limbs that turn under a squashed parent would shear.
    rig.SetLocalScale(1);
    // A wing hangs along -y, so 85 degrees about z lifts it almost level, the right one towards
    // +x. This has to precede the loop below, which reads where each collider now is.
    rig.FindChild(Bone::kLeftWing)->SetLocalRotation(Euler(0, 0, -85));
    rig.FindChild(Bone::kRightWing)->SetLocalRotation(Euler(0, 0, 85));

    // Turned by the rig's rotation, so that the chicken falls backwards whichever way it faces.
    const Vec3 spin = rig.Rotation() * Vec3{-kFlopSpin, Random::Range(-kFlopTwist, kFlopTwist), 0};
    const Vec3 center = rig.LocalToWorld(kBodyCenter + kNeck);
    for (const RagdollData& limb : limbs) {
        const Vec3 arm = limb.collider->GetEntity().LocalToWorld(limb.collider->Center()) - center;
        // Each limb gets the speed it would have as part of one solid spinning body, so the joints
        // are not pulled apart at the start. For an unturned rig without twist, the spin is about
        // -5.76 radians a second: a point 0.5 below the centre gains 2.88 forwards and one 0.5
        // above it 2.88 backwards, so the feet fly up in front as the head goes back.
        limb.rigidbody->SetVelocity(rig.Rotation() * kFlopVelocity + glm::cross(glm::radians(spin), arm));
        limb.rigidbody->SetAngularVelocity(spin);
    }
}

void AddRagdoll(Entity& root, const Rig& bones) {
    // The fallen neither block the living nor burst out of their own character's collider.
    Physics::IgnoreLayers(kRagdollLayer, LayerMaskHelper::CHARACTER);
    Physics::IgnoreLayers(kRagdollLayer, LayerMaskHelper::CHARACTER_NO_COLLISION);
    const std::vector<RagdollData> limbs = RagdollAutoSetup(root, kLimbs);
    auto& ragdoll = root.Add<RagdollController>({.ragdollData = limbs, .fxEletric = AddDizzyStars(bones.head)});
    // The limbs are copied into the handler, since the local list ends with this function. The
    // face follows the switch both ways, but the throw happens only on going limp.
    ragdoll.onSwitched.Subscribe(root, [limbs, rig = Ref(bones.rig), face = Ref(bones.face)](bool limp) {
        face->SetKnockedOut(limp);
        if (limp) {
            Flop(*rig, limbs);
        }
    });
}

void AddAttachPoints(Entity& root, Entity& hold) {
    PointCharacter::Setup points;
    for (const GunStyle& gun : kGunStyles) {
        // One point for each gun, in the order of `kGunStyles`, so a gun's index also finds its
        // muzzle.
        points.arrayPointBullet.emplace_back(hold.AddChild("Muzzle", {.position = gun.muzzle}));
    }
    // Things to throw all leave from the hold itself, repeated so that each style's index is
    // valid.
    points.arrayPointThrow.assign(kThrowStyles.size(), hold);
    root.Add<PointCharacter>(std::move(points));
}

}

CharacterAnimController& BuildModel(Entity& root, const Parts& parts) {
    const Rig bones = AddRig(root, parts);
    AddRagdoll(root, bones);
    AddAttachPoints(root, bones.hold);
    // The speed lies between 0.95 and 1.05, so a breath of 2.2 seconds takes from about 2.1 to
    // 2.3.
    auto& player = root.Add<ClipPlayer>({.speed = 1 + Random::Range(-kTempoSpread, kTempoSpread)});
    auto& clips = root.Add<CharacterAnimCollection>(Clips());
    return root.Add<CharacterAnimController>({.anim = player, .animCollection = clips});
}

}
