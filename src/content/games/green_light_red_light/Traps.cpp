/*
 * Turns an empty entity into one of four traps: bomb, saw, spikes or laser wall. Each builder adds
 * the visible parts, a trigger and the behaviour, and returns it as a Trap; the game hands these
 * functions to its MapManager as prefabs. The meshes are static and shared by all traps of a kind,
 * so they must not depend on the root. Parts, triggers and end points are placed relative to the
 * root, so the trap can stand anywhere.
 */
#include "content/games/green_light_red_light/Traps.h"

#include "content/effects/Effects.h"
#include "content/scenery/Colors.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/green_light_red_light/Bomb.h"
#include "minigames/green_light_red_light/LazerWall.h"
#include "minigames/green_light_red_light/Saw.h"
#include "minigames/green_light_red_light/Spike.h"

namespace MiniGame::GreenLightRedLight {
namespace {

using namespace Scenery::Colors;
using Palette::kDanger;
using Palette::kInk;
using Scenery::StarOutline;

constexpr float kBombRadius = 0.55f;
constexpr float kBladeRadius = 0.8f, kBladeTravel = 1, kBladeHeight = 0.4f;
constexpr float kSpikeBed = 1.5f, kSpikeHeight = 1.05f;
constexpr float kLazerWidth = 2.6f, kLazerHeight = 1.6f;

constexpr Color kSteel = Color::Hex(0xE4ECF7);
/// The top of the striped plate that marks out each trap.
constexpr float kPlateTop = 0.1f;
/// Stands a shape whose axis is y up along z.
constexpr Vec3 kAlongZ{90, 0, 0};

Entity& AddPart(Entity& parent, std::string name, const MeshPtr& mesh, Vec3 position = {}) {
    Entity& part = parent.AddChild(std::move(name), {position});
    part.Add<MeshRenderer>({.mesh = mesh});
    return part;
}

void Throb(Entity& entity, Vec3 scale, float seconds) {
    // The scale is the far end of the beat, not a factor: the entity swings for ever between its
    // present scale and this one.
    Tween::Scale(entity, scale, seconds).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

// Returns the builder before Build, so that callers can add their own shapes to the same mesh.
MeshBuilder HazardPlate(Vec2 size) {
    constexpr float kStripe = 0.3f;
    MeshBuilder mesh;
    mesh.Box({size.x, kPlateTop - 0.02f, size.y}, kInk, {kUp * (kPlateTop / 2 - 0.02f)})
        .Checker(size, RoundToInt(size.x / kStripe), RoundToInt(size.y / kStripe), kYellow, kInk,
                 {kUp * (kPlateTop - 0.01f)})
        .Box({size.x - 1.5f * kStripe, 0.04f, size.y - 1.5f * kStripe}, kDanger, {kUp * kPlateTop});
    return mesh;
}

MeshPtr BombMesh() {
    MeshBuilder mesh(1.2f);
    mesh.Sphere(kBombRadius, Gradient(kInk, kIron), {kUp * kBombRadius})
        .Cylinder(0.18f, 0.2f, kYellow, {kUp * 1.14f})
        .Tube({{0, 1.2f, 0}, {0.04f, 1.4f, 0}, {0.22f, 1.52f, 0}}, 0.05f, kCream);
    mesh.Mirrored([&] {
        mesh.Ellipsoid({0.14f, 0.15f, 0.07f}, Glow(kWhite), {{0.19f, 0.7f, -0.47f}, {15, -20, 0}})
            .Sphere(0.07f, kInk, {{0.17f, 0.69f, -0.52f}})
            .Box({0.34f, 0.09f, 0.1f}, Glow(kDanger), {{0.19f, 0.85f, -0.47f}, {0, -15, 25}});
    });
    return mesh.Build();
}

/// Embers show that the place is still deadly.
MeshPtr CraterMesh() {
    return MeshBuilder()
        .Polygon(StarOutline(9, 1.1f, 0.72f), kInk, {kUp * 0.03f})
        .Polygon(StarOutline(7, 0.68f, 0.42f), Glow(kDanger), {kUp * 0.05f})
        .Polygon(StarOutline(5, 0.4f, 0.24f), Glow(kYellow), {kUp * 0.07f})
        .Build();
}

MeshPtr BladeMesh() {
    MeshBuilder mesh;
    mesh.Extrude(StarOutline(11, kBladeRadius, kBladeRadius * 0.74f), 0.1f, Glow(kSteel, 0.6f))
        .Extrude(StarOutline(11, kBladeRadius + 0.1f, kBladeRadius * 0.82f), 0.06f, kInk)
        .Cylinder(0.42f, 0.16f, Glow(kDanger, 0.5f), {{}, kAlongZ})
        .Cylinder(0.16f, 0.26f, kYellow, {{}, kAlongZ});
    return mesh.Build();
}

/// Calls `add` with the foot of each of the nine spikes.
void ForEachSpike(const std::function<void(Vec3 foot)>& add) {
    // The feet are 0.5 apart. Bed and spikes are both laid out through here, which keeps each
    // spike over its hole.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        for (const float z : {-1.0f, 0.0f, 1.0f}) {
            add(Vec3{x, 0, z} * (kSpikeBed / 3));
        }
    }
}

MeshPtr SpikeBedMesh() {
    MeshBuilder mesh = HazardPlate(Vec2{kSpikeBed + 0.55f});
    ForEachSpike([&](Vec3 foot) {
        // The small cones belong to the bed and reach from 0.12 to 0.32, so they still mark the
        // danger when the long spikes are down.
        mesh.Disc(0.21f, kInk, {foot + kUp * (kPlateTop + 0.03f)}).Cone(0.11f, 0.2f, kSteel, {foot + kUp * 0.22f});
    });
    return mesh.Build();
}

MeshPtr SpikesMesh() {
    MeshBuilder mesh;
    ForEachSpike(
        [&](Vec3 foot) { mesh.Cone(0.23f, kSpikeHeight, Gradient(kIron, kWhite), {foot + kUp * (kSpikeHeight / 2)}); });
    return mesh.Build();
}

MeshPtr LazerPostsMesh() {
    MeshBuilder mesh = HazardPlate({kLazerWidth + 0.7f, 0.8f});
    mesh.Mirrored([&] {
        mesh.At({kRight * (kLazerWidth / 2)}, [&] {
            Scenery::AddStriped(mesh, {{0.16f, kLazerHeight}, {0.24f, 0}}, 8, kInk, kYellow);
            mesh.Sphere(0.25f, Glow(kDanger, 0.7f), {kUp * (kLazerHeight + 0.1f)});
        });
    });
    return mesh.Build();
}

MeshPtr BeamMesh() {
    return MeshBuilder()
        .Box({kLazerWidth, 0.15f, 0.05f}, Glow(Color::Hex(0xFF2244)))
        .Box({kLazerWidth, 0.045f, 0.08f}, Glow(Color::Hex(0xFFE3E3)))
        .Build();
}

}

Trap& BuildBomb(Entity& root) {
    static const MeshPtr kBody = BombMesh(), kCrater = CraterMesh();
    static const MeshPtr kSpark = MeshBuilder()
                                      .Extrude(StarOutline(6, 0.26f, 0.12f), 0.04f, Glow(kOrange))
                                      .Extrude(StarOutline(6, 0.15f, 0.08f), 0.08f, Glow(kYellow))
                                      .Build();
    static const MeshPtr kWarning = MeshBuilder(1.4f)
                                        .Disc(0.5f, Palette::kSand.Shaded(0.7f))
                                        .Ring(0.62f, 0.72f, Glow(kWhite))
                                        .Ring(0.72f, 0.95f, Glow(kDanger))
                                        .Build();

    Entity& body = AddPart(root, "body", kBody);
    Throb(body, {1.08f, 0.94f, 1.08f}, 0.3f);
    // The spark is a child of the body, so it stays at the end of the fuse while the body throbs.
    AddPart(body, "spark", kSpark, {0.26f, 1.55f, 0}).Add<Scenery::Motion>({.spin = {0, 0, 400}});
    Entity& warning = AddPart(root, "warning", kWarning, kUp * 0.04f);
    Throb(warning, {1.2f, 1, 1.2f}, 0.3f);

    // Crater, blast and smoke share one hidden entity, so Bomb needs to switch on only one thing.
    Entity& explosion = AddPart(root, "explosion", kCrater);
    explosion.SetActive(false);
    Effects::AddExplosion(explosion, {.position = kUp * kBombRadius, .play = true});
    Effects::AddSmoke(explosion, {.scale = 0.6f, .play = true});

    root.SetName("bomb");
    // On the root and not on the body, so the throbbing does not change its size.
    root.Add<SphereCollider>({.radius = kBombRadius, .center = kUp * kBombRadius, .trigger = true});
    return root.Add<Bomb>({.bombRender = body, .explodeFX = explosion, .warningFX = warning});
}

Trap& BuildSaw(Entity& root) {
    // The blade's centre travels 1 to either side, so with its radius it sweeps 3.6. The rail is
    // 0.4 longer and holds the whole way.
    constexpr float kLength = 2 * (kBladeTravel + kBladeRadius);
    static const MeshPtr kBlade = BladeMesh();
    static const MeshPtr kRail =
        HazardPlate({kLength + 0.4f, 0.9f}).Quad({kLength - 0.2f, 0.2f}, kInk, {kUp * (kPlateTop + 0.03f)}).Build();

    AddPart(root, "rail", kRail);
    Entity& blade = AddPart(root, "blade", kBlade);
    // Sits on the blade and so travels with it. At 0.68 it is smaller than the visible 0.8, so
    // grazing the tips of the teeth does not count.
    blade.Add<CylinderCollider>({.radius = kBladeRadius * 0.85f, .height = 0.2f, .axis = Axis::Z, .trigger = true});

    root.SetName("saw");
    root.Add<Rigidbody>({.kinematic = true});
    // Both ends are children of the root, so the blade's path follows the place and turn of the
    // trap.
    return root.Add<Saw>({.sawBlade = blade,
                          .startPos = root.AddChild("start", {{-kBladeTravel, kBladeHeight, 0}}),
                          .endPos = root.AddChild("end", {{kBladeTravel, kBladeHeight, 0}})});
}

Trap& BuildSpike(Entity& root) {
    static const MeshPtr kBed = SpikeBedMesh(), kSpikes = SpikesMesh();

    AddPart(root, "bed", kBed);
    Entity& spikes = AddPart(root, "spikes", kSpikes);
    // The trigger sinks with the spikes, so a lowered bed catches nobody.
    spikes.Add<BoxCollider>({.size = {kSpikeBed - 0.2f, kSpikeHeight, kSpikeBed - 0.2f},
                             .center = kUp * (kSpikeHeight / 2),
                             .trigger = true});

    root.SetName("spike");
    root.Add<Rigidbody>({.kinematic = true});
    // Shown, the spikes stand on the plate at 0.1. Hidden, their feet are at -1.2 and the tips at
    // -0.15, just under the ground.
    return root.Add<Spike>({.spike = spikes,
                            .showPos = root.AddChild("shown", {kUp * kPlateTop}),
                            .hidePos = root.AddChild("hidden", {kUp * -(kSpikeHeight + 0.15f)})});
}

Trap& BuildLazerWall(Entity& root) {
    static const MeshPtr kPosts = LazerPostsMesh(), kBeam = BeamMesh();

    AddPart(root, "posts", kPosts);
    // The beams hang at about 0.45, 0.93 and 1.41. Each gets its own time, from 0.108 to 0.168
    // seconds, so that they do not flicker in step.
    for (const float share : {0.28f, 0.58f, 0.88f}) {
        Throb(AddPart(root, "beam", kBeam, kUp * (kLazerHeight * share)), {1, 1.5f, 1}, 0.08f + share / 10);
    }

    root.SetName("lazer wall");
    // One box fills the whole height between the posts, so the gaps between the beams offer no way
    // through.
    root.Add<BoxCollider>(
        {.size = {kLazerWidth, kLazerHeight, 0.15f}, .center = kUp * (kLazerHeight / 2), .trigger = true});
    return root.Add<LazerWall>();
}

}
