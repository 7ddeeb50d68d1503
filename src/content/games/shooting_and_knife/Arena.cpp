/*
 * Turns a root into a closed box of colliders with cover and enemies inside, and supplies the
 * night sky and floor tint that go with it. The order in BuildArena matters: the floor and the
 * cover come first, then the navigation mesh over them, then the walls and the lid, and the
 * enemies last. What is seen of the cover goes on the stage, while its colliders belong to the
 * ground.
 */
#include "content/games/shooting_and_knife/Arena.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sky.h"
#include "minigames/shooting_and_knife/BulletController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

/// Thicker than a gun is long, so that no muzzle reaches through.
constexpr float kWallThickness = 2;
// The walls are centred on height 0 and twice this high, so they reach as far below the floor as
// above it.
constexpr float kWallHeight = 5;
/// More than any cover is high, or the mesh would find room inside it.
constexpr float kHeadroom = 2.5f;

Entity& AddSolid(Entity& parent, const Pose& pose) {
    Entity& solid = parent.AddChild("solid", pose);
    solid.SetTag(kFloorTag);
    return solid;
}

void AddBlock(Entity& parent, Vec3 center, Vec3 size) {
    AddSolid(parent, {.position = center}).Add<BoxCollider>({.size = size});
}

// The prop and its collider are separate and share only place and yaw. The scale does not touch
// the collider, so a change of scale needs a new size as well. The collider is raised by half its
// height to stand on the ground.
void AddObstacle(Entity& ground, Scenery::Stage& stage, const Obstacle& obstacle) {
    const Cover& cover = obstacle.cover;
    stage.Place(cover.prop, {.position = OnGround(obstacle.at), .yaw = obstacle.yaw, .scale = cover.scale});
    Entity& solid = AddSolid(
        ground, {.position = OnGround(obstacle.at) + kUp * cover.size.y / 2.0f, .euler = {0, obstacle.yaw, 0}});
    if (cover.round) {
        solid.Add<CylinderCollider>({.radius = cover.size.x / 2, .height = cover.size.y});
    } else {
        solid.Add<BoxCollider>({.size = cover.size});
    }
}

}

MapController& BuildArena(Entity& root, Scenery::Stage& stage, const Layout& layout, Variant variant) {
    const Vec2 inner = kField.Size();
    const Vec2 outer = inner + 2 * kWallThickness;
    // To the middle of a wall. The field is 11 by 19, so the walls are centred at 6.5 and 10.5,
    // and their inner faces lie on its edges at 5.5 and 9.5.
    const Vec2 toWall = (inner + kWallThickness) / 2.0f;

    // The navigation mesh ends where its floor does, so the walls and the lid can stay out of it.
    Entity& ground = root.AddChild("ground");
    AddBlock(ground, kUp * (-kWallThickness / 2), {inner.x, kWallThickness, inner.y});
    for (const Obstacle& obstacle : layout.obstacles) {
        AddObstacle(ground, stage, obstacle);
    }
    ground.Add<NavMesh>({.agentRadius = kFighterClearance, .agentHeight = kHeadroom});

    for (const float side : {-1.0f, 1.0f}) {
        AddBlock(root, {side * toWall.x, 0, 0}, {kWallThickness, 2 * kWallHeight, outer.y});
        AddBlock(root, {0, 0, side * toWall.y}, {outer.x, 2 * kWallHeight, kWallThickness});
    }
    AddBlock(root, kUp * (kWallHeight + kWallThickness / 2), {outer.x, kWallThickness, outer.y});
    stage.KeepClear(kField);
    return root.Add<MapController>(AddEnemies(root, variant, layout.flanks));
}

std::vector<Template<MapController>> MapTemplates(std::span<const Layout> layouts, Variant variant,
                                                  MapController& (*build)(Entity&, const Layout&, Variant)) {
    std::vector<Template<MapController>> maps;
    for (const Layout& layout : layouts) {
        // Captures the layout itself by reference, not the span, so the span may be temporary but
        // its elements must stay where they are.
        maps.emplace_back(
            [&layout, variant, build](Entity& root) -> MapController& { return build(root, layout, variant); });
    }
    return maps;
}

void AddMoonlight(Entity& root) {
    Sky::Setup night = Sky::Night();
    night.light = {0.86f, 0.86f, 1.02f};
    night.shade = {0.5f, 0.48f, 0.76f};
    night.fogStart = 28;
    night.fogEnd = 60;
    night.horizon = Color::Hex(0x232868);
    root.Add<Sky>(night);
}

Color Lamplit(Vec3 position, Color color) {
    // Divides each axis by its own size, so the light falls off in an ellipse. The side at x = 5.5
    // gives 0.69 and a corner 0.98, which is almost the full dark tint.
    const float out = Length(GroundPoint(position) / (kField.Size() * 0.72f));
    return color * Lerp(Color{1, 0.94f, 0.9f}, Color{0.52f, 0.5f, 0.8f}, glm::smoothstep(0.15f, 1.0f, out));
}

}
