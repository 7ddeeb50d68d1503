/*
 * Assembles the floor: one base collider over the whole area, a grid of 8 by 13 cubes with their
 * own colliders and looks, and a burst of powder. AddFloe hands them all to the MapController with
 * the timings, and passes BuildHoleZone as a function, so that zones can be built later. The
 * base's top is at height 0 and the cubes' colliders lie slightly lower, so characters stand on
 * the base while it is solid.
 */
#include "content/games/breaking_ice/Floe.h"

#include "content/games/breaking_ice/CubeModel.h"
#include "content/round/Characters.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/LayerMaskHelper.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/breaking_ice/IceCube.h"
#include "minigames/breaking_ice/MapController.h"
#include "minigames/breaking_ice/Zones.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kWarningTime = 2, kHangTime = 1.6f, kRevertTime = 1.2f;
/// Two thirds of the floe: standing still through a whole round then succeeds about once in 500.
constexpr int kMaxDropNumber = 70;

/// Only the top of a cube is solid, so that one at rest is not in the water.
constexpr float kSolidDepth = 0.5f;
/// The cubes lie this far under the base, so that a whole floor has no seams to stumble on.
constexpr float kCubeRecess = 0.03f;
/// A chicken touches the zone when its middle is over the hole.
constexpr float kHoleZoneWidth = kCubeSize - 2 * RoundKit::kCharacterRadius + 0.04f;

// A box whose upper face is at `top`. For a cube, `top` is -0.03 and the box reaches down to
// -0.53, which is still above the water at -0.75.
BoxCollider::Setup Slab(Vec2 size, float top) {
    return {.size = {size.x, kSolidDepth, size.y}, .center = {0, top - kSolidDepth / 2, 0}};
}

// Fills an entity that the caller supplies. The trigger spans heights 0.1 to 1.1 over the zone's
// origin, where a character's body is and not the floor.
Entity& BuildHoleZone(Entity& zone) {
    zone.SetName("hole");
    zone.SetTag(TagHelper::RESTRICT_MOVEMENT);
    zone.Add<BoxCollider>({.size = {kHoleZoneWidth, 1, kHoleZoneWidth}, .center = {0, 0.6f, 0}, .trigger = true});
    zone.Add<RestrictMovementZone>();
    return zone;
}

Entity& AddBase(Entity& floe) {
    // Shared by later floes as well. It lies 0.25 below the walking surface, so it shows only
    // through the seams between cubes.
    static const MeshPtr kFrost =
        MeshBuilder().Quad(kFloeSize - 0.3f, Color::Hex(0x6FC3EE), {.position = {0, -0.25f, 0}}).Build();
    Entity& base = floe.AddChild("base");
    base.SetTag(TagHelper::GROUND);
    base.SetLayer(LayerMaskHelper::PLAYER_GROUND);
    base.Add<BoxCollider>(Slab(kFloeSize, 0));
    base.Add<MeshRenderer>({.mesh = kFrost});
    return base;
}

std::vector<Ref<IceCube>> AddCubes(Entity& floe) {
    RandomStream chance;
    std::vector<Ref<IceCube>> cubes;
    for (int row = 0; row < kFloeRows; ++row) {
        for (int column = 0; column < kFloeColumns; ++column) {
            // The half step aims at the middle of a cell, and subtracting half the floe centres
            // the grid: column 0 is at x = 0.56 - 4.48 = -3.92, and column 7 at 3.92.
            const Vec2 place = (Vec2{column, row} + 0.5f) * kCubeSize - kFloeSize / 2.0f;
            Entity& entity = floe.AddChild("cube", {.position = OnGround(place)});
            entity.Add<BoxCollider>(Slab(Vec2{kCubeSize}, -kCubeRecess));
            cubes.emplace_back(entity.Add<IceCube>());
            // An even sum of row and column is pale, which gives a checkerboard.
            AddCubeModel(*cubes.back(), (row + column) % 2 == 0, chance);
        }
    }
    return cubes;
}

ParticleEmitter& AddPowder(Entity& floe) {
    // One burst over the whole floe, which waits to be played because it does not start on enable.
    return floe.AddChild("powder").Add<ParticleEmitter>({.playOnEnable = false,
                                                         .burst = 90,
                                                         .shape = EmitShape::Box,
                                                         .spread = 35,
                                                         .box = OnGround(kFloeSize),
                                                         .life = {0.6f, 1.1f},
                                                         .speed = {2, 5},
                                                         .size = {0.1f, 0.24f},
                                                         .gravity = 7});
}

}

MapController& AddFloe(Entity& root) {
    Entity& floe = root.AddChild("floe");
    return floe.Add<MapController>({.ground = AddBase(floe),
                                    .allIceCube = AddCubes(floe),
                                    .warningTime = kWarningTime,
                                    .hangTime = kHangTime,
                                    .revertTime = kRevertTime,
                                    .groundSnowFX = AddPowder(floe),
                                    .cubeRestictZonePrefab = BuildHoleZone,
                                    .maxDropNumber = kMaxDropNumber});
}

}
