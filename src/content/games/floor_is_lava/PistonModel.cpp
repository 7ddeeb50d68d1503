/*
 * Assembles a piston from three shared meshes, a collider and the components that make it work.
 * The meshes are built once with radius 1 and stretched to the wanted radius on child entities,
 * while the collider sits on the unscaled parent and takes the real radius.
 */
#include "content/games/floor_is_lava/PistonModel.h"

#include "content/games/floor_is_lava/Lava.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/scenery/Colors.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/floor_is_lava/JumpPosition.h"
#include "minigames/floor_is_lava/Piston.h"

namespace MiniGame::TheFloorIsLava {
namespace {

using namespace Scenery::Colors;

constexpr float kTopHeight = 0.06f;

// The meshes have a radius of 1.
MeshPtr TopMesh() {
    const MeshBuilder::Outline chevron{{0, 0.2f},   {0.42f, -0.12f},  {0.42f, -0.34f},
                                       {0, -0.04f}, {-0.42f, -0.34f}, {-0.42f, -0.12f}};
    MeshBuilder mesh;
    mesh.Sides(16).Lathe({{0.85f, -0.24f}, {1, -0.18f}, {1, -0.05f}, {0.94f, 0}, {0.8f, 0}}, kCream);
    mesh.Disc(0.8f, Gradient(kBlue.Shaded(0.85f), kTeal));
    // Both arrows point along +z, the running direction, and lie 0.012 above the disc so that the
    // two surfaces do not flicker through each other.
    for (const float z : {-0.14f, 0.3f}) {
        mesh.Polygon(chevron, Glow(kWhite), {.position = {0, 0.012f, z}});
    }
    return mesh.Build();
}

MeshPtr RodMesh() {
    return MeshBuilder().Sides(8).Cylinder(0.42f, 0.8f, kStone, {.position = {0, -0.55f, 0}}).Build();
}

MeshPtr HousingMesh() {
    MeshBuilder mesh;
    AddShore(mesh, 0.9f);
    // The lid at -0.42 stays below the plate's underside at 0.06 - 0.24 = -0.18, which leaves 0.24
    // in which the rod can be seen.
    mesh.Sides(12).Lathe({{0.95f, kLavaHeight}, {0.9f, -0.5f}, {0.7f, -0.42f}, {0, -0.42f}}, kIron.Shaded(0.8f));
    mesh.Around(8, [&](int) { mesh.Box({0.3f, 0.2f, 0.08f}, Glow(kYellow, 0.6f), {.position = {0, -0.64f, 0.91f}}); });
    return mesh.Build();
}

}

void AddPiston(Entity& parent, Vec2 center, float radius) {
    static const MeshPtr kTop = TopMesh(), kRod = RodMesh(), kHousing = HousingMesh();
    // Height keeps a scale of 1, so kLavaHeight and the other heights in the meshes hold for every
    // radius.
    const Vec3 scale{radius, 1, radius};
    Entity& piston = parent.AddChild("piston", {.position = OnGround(center)});
    piston.AddChild("top", {.position = {0, kTopHeight, 0}, .scale = scale}).Add<MeshRenderer>({.mesh = kTop});
    Entity& rod = piston.AddChild("rod", {.scale = scale});
    rod.Add<MeshRenderer>({.mesh = kRod});
    piston.AddChild("housing", {.scale = scale}).Add<MeshRenderer>({.mesh = kHousing});

    // The collider stands still, or the stroke would catch up with the runner and launch it twice.
    piston.Add<CylinderCollider>(
        {.radius = radius, .height = kTopHeight - kLavaHeight, .center = {0, (kTopHeight + kLavaHeight) / 2, 0}});
    piston.Add<JumpPosition>();
    piston.Add<Piston>(rod);
}

}
