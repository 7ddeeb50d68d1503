#pragma once

#include "engine/core/Math.h"

class Entity;

namespace Home {

class SkinItemUI;

/// At full size, and where the skin's feet are from its middle. It shrinks to fit the list.
inline constexpr Vec2 kSkinTileSize{600, 980};
inline constexpr float kSkinTileFeet = -260;

/// The template of the shop's tiles.
SkinItemUI& BuildSkinTile(Entity& root);

}
