#pragma once

#include "minigames/ddakji/Paper.h"

namespace MiniGame::DdakjiOnePaper {

struct TileSet {
    Paper& paper;
    /// The human's tile: in its wings, in a slap, and thrown wide.
    Entity &held, &slapped, &missed;
};

/// The rival's tile at the origin, the aim over it, and the human's tile.
TileSet AddTileSet(Entity& root);

}
