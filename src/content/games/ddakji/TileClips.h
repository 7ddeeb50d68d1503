#pragma once

#include "content/games/ddakji/Tile.h"
#include "engine/animation/AnimationClip.h"

namespace MiniGame::DdakjiOnePaper::TileClips {

/// The entities that the clips move, and the event at the moment of the hit.
inline constexpr const char* kRivalTile = "rival tile";
inline constexpr const char* kMyTile = "my tile";
inline constexpr const char* kSlapEvent = "PlaySlapSFX";

/// Where the rival's tile lies, and where the human holds its own.
inline constexpr Vec3 kRest{0, kTileSize.y / 2 + 0.04f, 0};
inline constexpr Pose kHeld{{-0.85f, 0.5f, 1.62f}, {-62, -15, 0}, Vec3{0.62f}};

ClipPtr Idle();
/// The rival's tile is jolted by a throw that clips it.
ClipPtr Bounce();
/// Slaps that leave it on its back, and slaps that do not.
std::vector<ClipPtr> Wins();
std::vector<ClipPtr> Losses();

}
