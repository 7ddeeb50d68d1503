#pragma once

#include "content/games/sugar_honeycomb/Designs.h"

class Entity;

namespace MiniGame::SugarHoneycomb {

class Honeycomb;

/// The candy's top lies in the x-y plane, and its underside this far towards +z.
inline constexpr float kCandyThickness = 0.24f;

/// `design` is one of `FindDesign`.
Honeycomb& BuildCandy(Entity& root, const Design& design);

}
