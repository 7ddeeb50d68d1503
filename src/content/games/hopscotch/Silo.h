#pragma once

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace MiniGame::Hopscotch {

/// A silo that reaches from the fields up to its origin, with a round wooden deck on top.
MeshPtr BuildSilo(Color walls);

}
