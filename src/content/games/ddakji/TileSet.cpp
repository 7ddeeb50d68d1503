/*
 * Sets up the tiles of a round and the Paper component that runs them. The rival's tile and the
 * human's slapped tile are moved by clips, which find them by name under the shared parent, while
 * the missed tile is a physics body. A third blue tile is just held, and a fixed, unseen target
 * stands for the rival's tile when the aim is tested. The clips' slap event is passed on to Paper
 * here.
 */
#include "content/games/ddakji/TileSet.h"

#include "content/effects/Effects.h"
#include "content/games/ddakji/TileClips.h"
#include "content/scenery/Motion.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/TagHelper.h"
#include "minigames/ddakji/BluePaper.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

/// The aim is on the tile for a third of a second in each sweep.
constexpr Vec3 kSweepEnd{1.6f, 0.2f, 0};
// Slightly smaller than the tile, which is 1.15 wide.
constexpr float kAimSize = 1.05f;
// The scale of 0.9 matches the one that the slapped tile reaches at the top of its swing, so both
// kinds of throw look alike.
constexpr Pose kThrownFrom{{-0.7f, 2, 1.1f}, {0, 20, 0}, Vec3{0.9f}};

Entity& AddTile(Entity& parent, std::string name, const MeshPtr& mesh, const Pose& pose) {
    Entity& tile = parent.AddChild(std::move(name), pose);
    tile.Add<MeshRenderer>({.mesh = mesh});
    // The shadow is drawn at 0.03, above the mat but below the resting tile's underside at 0.04.
    tile.Add<BlobShadow>({.radius = 0.95f, .groundHeight = 0.03f});
    return tile;
}

Entity& AddAim(Entity& set) {
    // Sprites stand upright, so a quarter turn lays the marker flat over the tiles. Its picture
    // comes from the spritesAnim given to Paper.
    Entity& aim = set.AddChild("aim marker", {.euler = {90, 0, 0}});
    aim.Add<SpriteRenderer>({.size = Vec2{kAimSize}, .order = 5});
    return aim;
}

BluePaper& AddMissedTile(Entity& set) {
    Entity& tile = AddTile(set, "missed tile", BlueTile(), kThrownFrom);
    // Off the default layer, where the aim would take it for the target.
    tile.SetLayer("Thrown");
    // The strong drag on turning and the high friction let the tile settle soon instead of
    // spinning or sliding off.
    tile.Add<Rigidbody>({.angularDrag = 8});
    tile.Add<BoxCollider>({.size = kTileSize, .friction = 1.5f});
    return tile.Add<BluePaper>();
}

}

TileSet AddTileSet(Entity& root) {
    Entity& set = root.AddChild("tiles");
    AddTile(set, TileClips::kRivalTile, RedTile(), {TileClips::kRest});
    // Kept apart from the rival's tile so that the collider stays in place while the clips throw
    // the visible one about.
    Entity& target = set.AddChild("target", {TileClips::kRest});
    target.SetTag(TagHelper::TARGET);
    target.Add<BoxCollider>({.size = kTileSize});

    // Its name differs from kMyTile on purpose: a clip that moved it would fight with the Motion
    // added below.
    Entity& held = AddTile(set, "held tile", BlueTile(), TileClips::kHeld);
    held.Add<Scenery::Motion>({.sway = {4, 0, 3}, .bob = kUp * 0.03f, .period = 1.4f});
    Entity& slapped = AddTile(set, TileClips::kMyTile, BlueTile(), TileClips::kHeld);
    BluePaper& missed = AddMissedTile(set);

    auto& clips = set.Add<ClipPlayer>();
    auto& paper = set.Add<Paper>({
        .left = set.AddChild("left", {kSweepEnd * Vec3{-1, 1, 1}}),
        .right = set.AddChild("right", {kSweepEnd}),
        .idleClip = TileClips::Idle(),
        .loseClips = TileClips::Losses(),
        .winClips = TileClips::Wins(),
        .bounceClip = TileClips::Bounce(),
        .myPaper = slapped,
        .aim = AddAim(set),
        .spritesAnim = {Sprite::Load("sprites/ddakji/aim_off.svg"), Sprite::Load("sprites/ddakji/aim_on.svg")},
        .hitFX = Effects::AddStars(set, {.position = kUp * 0.3f, .scale = 1.3f}),
        .bluePaper = missed,
    });
    const Ref<ParticleEmitter> dust = Effects::AddDustPuff(set, {.scale = 1.3f});
    // The handler refers to the paper, which sits on the same entity as the player that raises the
    // event. Events with other names are ignored.
    clips.onEvent.Subscribe(paper, [&paper, dust](std::string_view event) {
        if (event == TileClips::kSlapEvent) {
            paper.PlaySlapSFX();
            dust->Play();
        }
    });
    return {paper, held, slapped, missed.GetEntity()};
}

}
