/*
 * Makes the tug rope in two forms that lie on the same line: one drawn mesh with a trigger marker,
 * and a recipe for a chain of jointed bodies. Both take their layout from LinkStart and LinkPose
 * and their meshes from LinkMeshes, so one can stand in for the other without a visible jump. The
 * knots belong to the parent and not to either form; AddRope makes them first because the recipe
 * ties its chain to them.
 */
#include "content/games/tug_of_war/Rope.h"

#include "content/characters/ChickenShape.h"
#include "content/games/tug_of_war/Measures.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/TagHelper.h"

namespace MiniGame::TugOfWar {
namespace {

using namespace Scenery::Colors;

constexpr std::string_view kRopeLayer = "Rope";
// Keep this even: link kLinks / 2 has to begin at the middle of the rope, where the ribbon and the
// marker sit.
constexpr int kLinks = 16;
constexpr float kRadius = 0.125f, kKnotRadius = 0.24f;
// A knot outweighs the whole chain, whose 16 links come to 6.4.
constexpr float kLinkMass = 0.4f, kKnotMass = 8;
constexpr Color kLightStrand = Color::Hex(0xFFF0CF), kDarkStrand = Color::Hex(0xC98546);

/// Where link `index` begins. The first and the last slope down to the knots.
Vec3 LinkStart(int index) {
    const bool isEnd = index == 0 || index == kLinks;
    // With kRopeReach at 9.4, index 0 gives z = -9.4, index 8 gives 0 and index 16 gives 9.4. The
    // 2.0f makes the division a float one; in whole numbers it would truncate.
    return {0, isEnd ? kKnotRadius : Chicken::kRopeGrip.y, kRopeReach * (2.0f * index / kLinks - 1)};
}

// Measured rather than constant, since the first and last links slope and so are a little longer
// than the rest.
float LinkLength(int index) {
    return Distance(LinkStart(index), LinkStart(index + 1));
}

/// At its middle, with its z along the rope.
Pose LinkPose(int index) {
    const Vec3 from = LinkStart(index);
    const Vec3 to = LinkStart(index + 1);
    return {(from + to) / 2.0f, EulerAngles(LookRotation(to - from))};
}

// Winds a tube around the z axis, centred on the link's middle. Two whole twists bring the strand
// back to its starting angle at the far end, so it runs on into the next link. The second strand
// is half a turn out of phase and fills the opposite side.
void AddStrand(MeshBuilder& mesh, float length, float phase, Color color) {
    constexpr int kSteps = 10, kTwists = 2;
    MeshBuilder::Points path;
    for (int step = 0; step <= kSteps; ++step) {
        const float t = static_cast<float>(step) / kSteps;
        const float angle = kTau * (t * kTwists + phase);
        path.emplace_back(Vec2{std::cos(angle), std::sin(angle)} * kRadius * 0.4f, length * (t - 0.5f));
    }
    mesh.Tube(path, kRadius * 0.68f, color);
}

void AddRibbon(MeshBuilder& mesh) {
    const Paint ribbon = Glow(kYellow, 0.5f);
    mesh.Sides(8).Sphere(0.17f, Glow(kOrange, 0.3f));
    for (const float way : {-1.0f, 1.0f}) {
        mesh.Ellipsoid({0.1f, 0.2f, 0.3f}, ribbon, {{0, 0.14f, 0.3f * way}, {-28 * way, 0, 0}})
            .Triangle({}, {0.1f, -0.85f, 0.08f * way}, {0.1f, -0.72f, 0.45f * way}, ribbon);
    }
}

const std::vector<MeshPtr>& LinkMeshes() {
    // Built on first use and then shared by the drawn rope and the chain.
    static const std::vector<MeshPtr> kMeshes = [] {
        std::vector<MeshPtr> meshes;
        for (int i = 0; i < kLinks; ++i) {
            MeshBuilder mesh;
            AddStrand(mesh.Sides(4), LinkLength(i), 0, kLightStrand);
            AddStrand(mesh, LinkLength(i), 0.5f, kDarkStrand);
            if (i == kLinks / 2) {
                // A link's mesh is centred on its middle, so half a length back is where the link
                // begins, at z = 0 of the rope.
                mesh.At({.position = {0, 0, -LinkLength(i) / 2}, .euler = {0, -30, 0}, .scale = Vec3{1.35f}},
                        [&] { AddRibbon(mesh); });
            }
            meshes.push_back(mesh.Build());
        }
        return meshes;
    }();
    return kMeshes;
}

Entity& AddDrawnRope(Entity& parent) {
    MeshBuilder mesh;
    for (int i = 0; i < kLinks; ++i) {
        mesh.Append(LinkMeshes()[i], LinkPose(i));
    }
    Entity& rope = parent.AddChild("drawn rope");
    rope.Add<MeshRenderer>({.mesh = mesh.Build()});

    // A child of the drawn rope, so it travels along when that is moved. Being kinematic, it is
    // not pushed about by forces, and as a trigger it reports touches without blocking.
    Entity& marker = rope.AddChild("rope marker", {.position = LinkStart(kLinks / 2)});
    marker.SetTag(TagHelper::FINISH);
    marker.Add<Rigidbody>({.kinematic = true});
    marker.Add<SphereCollider>({.radius = kRadius, .trigger = true});
    return rope;
}

Rigidbody& AddKnot(Entity& parent, Vec3 position, Color color) {
    Entity& knot = parent.AddChild("rope end", {.position = position});
    knot.SetLayer(kRopeLayer);
    knot.Add<MeshRenderer>({.mesh = MeshBuilder()
                                        .Sphere(kKnotRadius, kLightStrand)
                                        .Torus(kKnotRadius * 0.85f, 0.08f, color, {.euler = {90, 0, 0}})
                                        .Build()});
    knot.Add<SphereCollider>({.radius = kKnotRadius, .friction = 0.4f});
    // The frozen x keeps the rope's ends on the line between the teams, and the frozen rotation
    // makes the round knots slide instead of rolling away.
    return knot.Add<Rigidbody>({.mass = kKnotMass, .frozenPosition = {.x = true}, .frozenRotation = kAllAxes});
}

// Each link is jointed at its -z end to the body before it, starting from the first knot. The last
// link gets a second joint at its +z end, so 16 links need 17 joints. The anchors are in the
// link's own space, where z runs along the rope.
void AddChain(Entity& rope, Ref<Rigidbody> firstEnd, Ref<Rigidbody> lastEnd) {
    Ref<Rigidbody> previous = firstEnd;
    for (int i = 0; i < kLinks; ++i) {
        Entity& link = rope.AddChild("link", LinkPose(i));
        link.SetLayer(kRopeLayer);
        link.Add<MeshRenderer>({.mesh = LinkMeshes()[i]});
        link.Add<CapsuleCollider>({.radius = kRadius, .height = LinkLength(i), .axis = Axis::Z});
        auto& body = link.Add<Rigidbody>({.mass = kLinkMass, .drag = 0.3f, .angularDrag = 3});
        link.Add<Joint>({.connected = previous, .anchor = {0, 0, -LinkLength(i) / 2}});
        previous = body;
    }
    previous->GetEntity().Add<Joint>({.connected = lastEnd, .anchor = {0, 0, LinkLength(kLinks - 1) / 2}});
}

}

Rope AddRope(Entity& parent) {
    // Neighbouring links and the knots touch at their joints and would push each other apart, and
    // the teams stand right where the rope runs. The knots still collide with the decks.
    Physics::IgnoreLayers(kRopeLayer, kRopeLayer);
    Physics::IgnoreLayers(kRopeLayer, LayerMaskHelper::CHARACTER);
    Rigidbody& myEnd = AddKnot(parent, LinkStart(0), kMySide.color);
    Rigidbody& enemyEnd = AddKnot(parent, LinkStart(kLinks), kEnemySide.color);
    Entity& drawn = AddDrawnRope(parent);
    const auto physical = [model = Ref(drawn), first = Ref(myEnd), last = Ref(enemyEnd)](Entity& rope) -> Entity& {
        rope.SetName("physical rope");
        // Read when the chain is built, not when AddRope runs, so the chain takes on the turn that
        // the drawn rope has by then.
        rope.SetRotation(model->Rotation());
        AddChain(rope, first, last);
        return rope;
    };
    return {drawn, physical, myEnd, enemyEnd};
}

}
