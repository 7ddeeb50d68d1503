/*
 * Models the hen and her stand from simple shapes and moves them with three clips. AddDoll makes
 * the still stand the root entity, hangs the hen and the three lights below it, and puts an
 * Animator beside the DollBehavior that receives it. The clips name the parts they move, so the
 * name constants tie the entity tree to the animation. The meshes and clips are function-local
 * statics, built on the first call and used again by later ones.
 */
#include "content/games/green_light_red_light/Doll.h"

#include "content/scenery/Colors.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Shapes.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/green_light_red_light/DollBehavior.h"

namespace MiniGame::GreenLightRedLight {
namespace {

using namespace Scenery::Colors;
using Palette::kInk;
using Scenery::kStanding;

constexpr Color kTin = Color::Hex(0x4FB4FF);
constexpr Color kBrass = Palette::kCoin;
constexpr Color kGreenLight = Color::Hex(0x1FD655), kRedLight = Color::Hex(0xFF2E2E);

// Turn adds this height to its position keys as well, because the hen's position is counted from
// the foot of the drum.
constexpr float kDrumHeight = 1.2f;
/// These three are measured from the top of the drum.
constexpr Vec3 kBodyCenter{0, 3.1f, 0}, kNeck{0, 4.9f, -0.4f}, kKeyhole{0, 3.2f, 2.7f};
/// Upwards, so that the runners see its bows and not only its end.
constexpr Vec3 kKeyTilt{52, 0, 0};
constexpr Vec3 kBodyRadii{2.9f, 2.4f, 2.8f};
/// From the neck.
constexpr Vec3 kHeadCenter{0, 1.5f, 0};
// The centre lies lower than the radius, so the wheel dips 0.4 below the foot of the drum and
// seems to rise out of the ground.
constexpr Vec3 kWheelCenter{0, 6.2f, 5};
constexpr float kWheelRadius = 6.6f;
// Only one side is given; Mirrored makes the signal on the other side.
constexpr Vec3 kRedLamp{9.6f, 8.6f, 0}, kGreenLamp{9.6f, 5.6f, 0};
constexpr float kLampRadius = 1.25f;

/// Within the grace of a red light, so that she is looking when she catches someone.
constexpr float kTurnTime = 0.3f;
/// Longer than any light.
constexpr float kClipLength = 8;

// These names serve both as entity names and as track targets in the clips. A part named
// differently in one place would no longer be moved.
constexpr const char *kHen = "hen", *kHead = "head", *kKey = "key", *kWings = "wings", *kGlare = "glare";
constexpr const char *kWaiting = "waiting light", *kGreen = "green light", *kStop = "red light";

MeshPtr BodyMesh() {
    MeshBuilder mesh;
    mesh.Ellipsoid(kBodyRadii, Gradient(kTin.Shaded(0.85f), kTin), {kBodyCenter})
        .Ellipsoid({2, 1.75f, 1.5f}, Glow(kCream, 0.3f), {kBodyCenter + Vec3{0, -0.1f, -1.5f}})
        .Detail(0.6f)
        .Torus(1.75f, 0.32f, kRed, {kNeck + kUp * 0.2f})
        .Cylinder(0.5f, 0.5f, kStone, {kKeyhole, kKeyTilt});
    // The square term draws the upper and lower buttons back along the curve of the breast: the
    // one at 0.9 sits about 0.26 further in than one at 0 would.
    for (const float height : {-0.7f, 0.1f, 0.9f}) {
        mesh.Sphere(0.2f, kBrass, {kBodyCenter + Vec3{0, height, -2.95f + 0.32f * height * height}});
    }
    // Five tail feathers fan out from -60 to 60 degrees. For the odd negative index the remainder
    // is -1, which is still not 0, so the colours alternate on both sides.
    for (int feather = -2; feather <= 2; ++feather) {
        mesh.At({kBodyCenter + Vec3{0, -1.5f, 1.9f}, {72, 0, 30.0f * feather}}, [&] {
            mesh.Detail(0.45f).Ellipsoid({0.42f, 1.1f, 0.2f}, feather % 2 == 0 ? kRed : kCream, {kUp * 0.9f});
        });
    }
    mesh.Detail(0.45f).Mirrored([&] {
        mesh.Cylinder(0.25f, 1.2f, kStone, {{1.1f, 0.7f, 0}}).Dome({0.8f, 0.5f, 1.3f}, kOrange, {{1.15f, 0, -0.6f}});
    });
    return mesh.Build();
}

/// About the middle of the body.
MeshPtr WingsMesh() {
    // The wings swing about the origin of this mesh, which is why AddHen puts it at kBodyCenter.
    MeshBuilder mesh(0.7f);
    mesh.Mirrored([&] {
        mesh.At({{2.85f, 0.1f, 0.1f}, {20, 0, 28}}, [&] {
            mesh.Ellipsoid({0.45f, 1.5f, 1.4f}, kCream)
                .Ellipsoid({0.42f, 1.1f, 1}, kRed, {{0.2f, 0.15f, 0}})
                .Sphere(0.3f, kBrass, {{0.5f, 0.6f, 0}});
        });
    });
    return mesh.Build();
}

/// Calls `add` at each eye, with -z pointing out of it.
void AtEyes(MeshBuilder& mesh, const std::function<void()>& add) {
    // HeadMesh and GlareMesh both place their eye shapes through here, so the glare stays on the
    // eyes when the head is reshaped.
    mesh.Sides(16).Mirrored([&] { mesh.At({kHeadCenter + Vec3{0.9f, 0.3f, -1.72f}, {6, -24, 0}}, add); });
}

// The origin is the neck, so that the head nods and turns about it and not about its own middle.
MeshPtr HeadMesh() {
    MeshBuilder mesh;
    mesh.Ellipsoid({2.25f, 2, 2.05f}, Glow(kCream, 0.3f), {kHeadCenter}).Detail(0.55f);
    mesh.At({kHeadCenter}, [&] {
        mesh.Cone(0.62f, 1.2f, Glow(kOrange, 0.4f), {{0, -0.45f, -2.4f}, {-90, 0, 0}, {1.2f, 1, 0.8f}});
        // Three lobes of the comb lean outwards from one point, and the middle one stands 0.2
        // further out.
        for (const float lean : {-32.0f, 0.0f, 32.0f}) {
            mesh.At({kUp * 0.9f, {0, 0, lean}}, [&] {
                // The pale edge sets the comb off against the red light.
                const Pose lobe{kUp * (lean == 0 ? 1.7f : 1.5f)};
                mesh.Ellipsoid({0.5f, 0.85f, 0.6f}, kRed, lobe).Ellipsoid({0.68f, 1.03f, 0.15f}, Glow(kCream), lobe);
            });
        }
        mesh.Mirrored([&] {
            mesh.Ellipsoid({0.28f, 0.45f, 0.25f}, kRed, {{0.22f, -1.2f, -1.85f}})
                .Ellipsoid({0.42f, 0.32f, 0.15f}, Glow(kPink, 0.5f), {{1.5f, -0.65f, -1.38f}, {-15, -42, 0}})
                .Cylinder(0.4f, 0.3f, kBrass, {{2.22f, 0, 0}, {0, 0, 90}});
        });
    });
    AtEyes(mesh, [&] {
        // Each layer lies a little further out than the one before, as faces at the same depth
        // would flicker. The cylinder ends at 0.15, and the discs follow at 0.17, 0.2 and 0.32.
        mesh.Cylinder(0.8f, 0.3f, kInk, {{}, kStanding})
            .Disc(0.68f, Glow(kWhite), {kForward * -0.17f, kStanding})
            .Disc(0.42f, kInk, {kForward * -0.2f, kStanding})
            .Disc(0.14f, Glow(kWhite), {{0.14f, 0.18f, -0.32f}, kStanding});
    });
    return mesh.Build();
}

MeshPtr GlareMesh() {
    MeshBuilder mesh;
    AtEyes(mesh, [&] {
        // At 0.25 the ring lies over the pupil at 0.2 but under the highlight at 0.32, so the eye
        // turns red and keeps its gleam.
        mesh.Ring(0.22f, 0.52f, Glow(kRedLight), {kForward * -0.25f, kStanding})
            .Box({1.7f, 0.42f, 0.5f}, kInk, {{0, 0.7f, -0.15f}, {0, 0, 22}});
    });
    return mesh.Build();
}

/// Its shaft runs up from the origin.
MeshPtr KeyMesh() {
    MeshBuilder mesh(0.6f);
    mesh.Cylinder(0.26f, 1.5f, kBrass, {kUp * 0.75f}).Sphere(0.45f, kBrass, {kUp * 1.5f}).Mirrored([&] {
        mesh.Torus(0.7f, 0.3f, Glow(kBrass, 0.5f), {{1.05f, 1.6f, 0}, kStanding});
    });
    return mesh.Build();
}

/// All that stands still: the drum, the rim of the wheel and the two signals with their lamps dark.
MeshPtr StandMesh() {
    MeshBuilder mesh(0.6f);
    Scenery::AddStriped(mesh, {{3.5f, kDrumHeight}, {3.8f, 0}}, 20, kRed, kCream);
    mesh.Cylinder(3.7f, 0.25f, kBrass, {kUp * (kDrumHeight - 0.12f)});
    mesh.At({kWheelCenter, kStanding}, [&] {
        // The backing ends 0.1 behind the plane of the rays, so they cover it and only its outer
        // 0.7 shows as a rim. The bulbs sit near the middle of that rim.
        mesh.Sides(32).Cylinder(kWheelRadius + 0.7f, 0.4f, Glow(kCream, 0.6f), {kUp * -0.3f}).Sides(8);
        mesh.Around(24, [&](int) { mesh.Disc(0.24f, Glow(kOrange), {kRight * (kWheelRadius + 0.33f)}); });
    });
    mesh.Mirrored([&] {
        // Set back by 0.7, the box, which is 1 deep, has its front at 0.2. The dark lamps at 0.1
        // therefore lie just before it, and the lit ones at 0 cover them.
        const Vec3 middle = (kRedLamp + kGreenLamp) / 2.0f + kForward * 0.7f;
        mesh.RoundedBox({3.5f, 6.6f, 1}, 0.4f, kBrass, {middle + kForward * 0.2f})
            .RoundedBox({3, 6.1f, 1}, 0.4f, kInk, {middle})
            .Rod(Flat(middle), middle, 0.35f, kCream)
            .Taper(1, 0.5f, 0.9f, kRed, {Flat(middle) + kUp * 0.45f})
            .Disc(kLampRadius, kRedLight.Shaded(0.4f), {kRedLamp + kForward * 0.1f, kStanding})
            .Disc(kLampRadius, kGreenLight.Shaded(0.35f), {kGreenLamp + kForward * 0.1f, kStanding});
    });
    return mesh.Build();
}

MeshPtr RaysMesh(Color color) {
    MeshBuilder mesh;
    // A flat disc of 24 stripes in two tones; in a single tone its spin could not be seen.
    mesh.At({{}, kStanding}, [&] {
        Scenery::AddStriped(mesh, {{0, 0}, {kWheelRadius, 0}}, 24, color, Lerp(color, kWhite, 0.3f));
    });
    return mesh.Build();
}

/// Lit, with a sign on it for those who cannot tell the colours apart.
MeshPtr LampsMesh(Vec3 center, Color color, const MeshBuilder::Outline& sign) {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        // The lit disc is 0.15 larger than the dark lamp behind it, so no dark edge is left. The
        // centre is measured from the doll, so the part needs no pose of its own.
        mesh.Disc(kLampRadius + 0.15f, color, {center, kStanding})
            .Polygon(sign, kWhite, {center - kForward * 0.1f, kStanding});
    });
    return mesh.Build();
}

// Returns the new part, so that calls can be nested to hang one part on another. Fog is off
// because the human starts 65.4 away from the doll, beyond the 55 where the stage's fog sets in.
Entity& AddPart(Entity& parent, std::string name, const MeshPtr& mesh, const Pose& pose = {}, bool unlit = false) {
    Entity& part = parent.AddChild(std::move(name), pose);
    part.Add<MeshRenderer>({.mesh = mesh, .material = {.unlit = unlit, .fog = false}});
    return part;
}

void AddHen(Entity& doll) {
    static const MeshPtr kBodyMesh = BodyMesh(), kWingsMesh = WingsMesh(), kHeadMesh = HeadMesh(),
                         kGlareMesh = GlareMesh(), kKeyMesh = KeyMesh();
    // The wings, head and key hang on the hen and the glare on the head, so one turn of the hen
    // carries them all.
    Entity& hen = AddPart(doll, kHen, kBodyMesh, {kUp * kDrumHeight});
    AddPart(hen, kWings, kWingsMesh, {kBodyCenter});
    AddPart(AddPart(hen, kHead, kHeadMesh, {kNeck}), kGlare, kGlareMesh).SetActive(false);
    // The tilt belongs to a parent of its own. The clip writes the key's rotation, which would
    // wipe out a tilt set on the key itself; this way the key turns about its slanting shaft.
    AddPart(hen.AddChild("keyhole", {kKeyhole, kKeyTilt}), kKey, kKeyMesh);
}

void AddLights(Entity& doll) {
    static const MeshPtr kWaitingRays = RaysMesh(kOrange), kGreenRays = RaysMesh(kGreenLight),
                         kRedRays = RaysMesh(kRedLight);
    static const MeshPtr kArrows =
        LampsMesh(kGreenLamp, kGreenLight,
                  {{0, 1}, {-0.9f, 0}, {-0.35f, 0}, {-0.35f, -0.85f}, {0.35f, -0.85f}, {0.35f, 0}, {0.9f, 0}});
    static const MeshPtr kBars =
        LampsMesh(kRedLamp, kRedLight, {{-0.95f, -0.3f}, {0.95f, -0.3f}, {0.95f, 0.3f}, {-0.95f, 0.3f}});

    // Gathers all that belongs to one light under a single entity, so that a clip can switch it
    // with one track. Only the waiting light starts active, to match the first state.
    const auto addLight = [&](const char* name, const MeshPtr& rays, float spin) -> Entity& {
        Entity& light = doll.AddChild(name);
        AddPart(light, "rays", rays, {kWheelCenter}, true).Add<Scenery::Motion>({.spin = {0, 0, spin}});
        light.SetActive(name == std::string_view(kWaiting));
        return light;
    };
    // No lamps are added here, so both signals stay dark while waiting.
    addLight(kWaiting, kWaitingRays, 8);
    AddPart(addLight(kGreen, kGreenRays, 40), "lamps", kArrows, {}, true);
    // With a spin of 0 the red wheel stands still, as the runners must.
    AddPart(addLight(kStop, kRedRays, 0), "lamps", kBars, {}, true);
}

/// A clip that shows one of the three lights.
AnimationClip Lit(std::string name, std::string_view light) {
    AnimationClip clip(std::move(name), kClipLength);
    // Each clip sets all three lights and the glare, not just the one it shows, so nothing stays
    // lit from the clip before. The comparison is by text, as `light` is a string_view.
    for (const char* one : {kWaiting, kGreen, kStop}) {
        clip.Active(one, Constant(one == light ? 1.0f : 0.0f));
    }
    clip.Active(kGlare, Constant(light == kStop ? 1.0f : 0.0f));
    return clip;
}

Track<Vec3> Swing(Vec3 degrees, float period) {
    // Starts from rest and peaks after a quarter of the period: with 6 degrees and a period of 4
    // it reaches 6 at one second and -6 at three.
    return [=](float seconds) { return degrees * std::sin(seconds / period * kTau); };
}

/// Spins her round with a hop.
void Turn(AnimationClip& clip, float from, float to) {
    // She overshoots by 14 degrees at 0.3 seconds and settles at 0.48. The 14 is added, so `to`
    // must be greater than `from`; otherwise she would stop short and then creep on. The hop peaks
    // at 0.15 seconds.
    const Vec3 rest = kUp * kDrumHeight;
    clip.Rotation(kHen, Keys<Vec3>({{0, kUp * from}, {kTurnTime, kUp * (to + 14)}, {1.6f * kTurnTime, kUp * to}}))
        .Position(kHen, Keys<Vec3>({{0, rest}, {kTurnTime / 2, rest + kUp * 0.7f}, {kTurnTime, rest}}));
}

ClipPtr WaitingClip() {
    // The clip length of 8 holds exactly two swings of 4 seconds, so the loop closes without a
    // jerk.
    return Lit("Waiting", kWaiting).Rotation(kHead, Swing({0, 0, 6}, 4)).Looping().Build();
}

ClipPtr SingingClip() {
    AnimationClip clip = Lit("DollBack", kGreen);
    Turn(clip, 0, 180);
    // The key averages half a turn a second, but in jerks: its speed runs from about 29 to 331
    // degrees a second. A factor of 29 or more in place of 24 would make it turn back at times.
    return clip.Rotation(kHead, Swing({0, 0, 12}, 1))
        .Rotation(kWings, Swing({0, 0, -10}, 1))
        .Rotation(kKey, [](float seconds) { return kUp * (180 * seconds - 24 * std::sin(seconds * kTau)); })
        .Build();
}

ClipPtr WatchingClip() {
    AnimationClip clip = Lit("Doll", kStop);
    // Starts at -180 and not at 180, which is the same pose, so that she goes on turning the same
    // way and the overshoot in Turn works.
    Turn(clip, -180, 0);
    return clip.Rotation(kHead, Swing({0, 18, 0}, 2)).Build();
}

}

DollBehavior& AddDoll(Entity& parent, Vec3 position) {
    static const MeshPtr kStand = StandMesh();
    static const std::vector<Animator::State> kStates{
        {"Waiting", WaitingClip()}, {"DollBack", SingingClip()}, {"Doll", WatchingClip()}};

    // The stand is the doll's root, so it stays still while the clips move the hen and the lights
    // below it.
    Entity& doll = AddPart(parent, "doll", kStand, {position});
    AddHen(doll);
    AddLights(doll);
    // The Animator is made first, since DollBehavior takes a reference to it.
    return doll.Add<DollBehavior>({.anim = doll.Add<Animator>({.states = kStates})});
}

}
