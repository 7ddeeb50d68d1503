#pragma once

#include "engine/render/Mesh.h"

namespace MiniGame::DdakjiOnePaper {

/// A folded-paper tile, lying face up about its centre.
inline constexpr Vec3 kTileSize{1.15f, 0.12f, 1.15f};

/// Each has a pinwheel of four dotted flaps on its face, and a star on gold on its back.
const MeshPtr& RedTile();
const MeshPtr& BlueTile();

}
