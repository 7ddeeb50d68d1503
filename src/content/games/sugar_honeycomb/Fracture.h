#pragma once

#include "content/games/sugar_honeycomb/Designs.h"

namespace MiniGame::SugarHoneycomb {

/// A piece of the candy between its design and its edge.
struct Fragment {
    /// A simple polygon.
    Line outline;
    /// The part of that which is the candy's edge.
    Line edge;
    /// Of length 1.
    Vec2 outwards;
};

/// Cuts what lies around `outline` along jagged spokes into `count` neighbours, which leave no gap.
std::vector<Fragment> Fracture(const Line& outline, int count);

}
