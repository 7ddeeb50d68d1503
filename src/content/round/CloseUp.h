#pragma once

#include "engine/scene/Entity.h"

namespace RoundKit {

struct CloseUp {
    struct Shot {
        /// Degrees below the horizon.
        float pitch = 0;
        /// How much of the world is in sight from side to side, at the human.
        float width = 0;
    };
    Shot win{.pitch = 24, .width = 4.6f};
    /// Steep, to see into whatever the human fell into.
    Shot loss{.pitch = 62, .width = 6};
};

/// When the round is over the view moves in on the human, who turns to it if it has won. A revive gives the view back
/// to the main camera, which is left untouched and must have been added before. For a stage whose floor is at height 0.
void AddCloseUp(Entity& root, Entity& human, const CloseUp& shots = {});

}
