#pragma once

class Entity;

namespace Home {

class MiniGameUIItem;
class PreviewGameItem;

inline constexpr float kTileWidth = 490, kTileHeight = 640;

/// The templates of the tiles of the game list and of the reel.
MiniGameUIItem& BuildListTile(Entity& root);
Entity& BuildComingSoonTile(Entity& root);
PreviewGameItem& BuildReelTile(Entity& root);

}
