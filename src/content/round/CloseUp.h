#pragma once

#include "engine/scene/Entity.h"

#include <functional>
#include <optional>

namespace RoundKit {

struct CloseUp {
    struct Shot {
        /// Degrees below the horizon.
        float pitch = 0;
        /// How much of the world is in sight from side to side, at the human.
        float width = 0;
        /// The main camera's unless given.
        std::optional<float> yaw;
        /// Moves the middle of the picture away from the human, along the world's axes.
        Vec3 shift;
        /// Game time before the view moves.
        float delay = 0;
        /// Stays with the human, at any height, in place of looking at the floor where the round ended.
        bool follows = false;
        /// Above 0, the view turns about the human to keep scenery out of the way: balls this wide roll on the floor
        /// from under the human, and from either side of it across the middle half of the picture, towards the
        /// bottom of the picture. The view from which they roll farthest before one touches any wins, and of equals
        /// the one that turns least.
        float clearance = 0;
    };
    Shot win{.pitch = 24, .width = 4.6f};
    /// Steep, to see into whatever the human fell into.
    Shot loss{.pitch = 62, .width = 6};
};

/// When the round is over the view moves in on the human, who turns to it if it has won. A revive gives the view back
/// to the main camera, which is left untouched and must have been added before. The floor is at height 0.
/// `when` is asked as the round ends, and false keeps the main camera's view.
void AddCloseUp(Entity& root, Entity& human, const CloseUp& shots = {}, std::function<bool()> when = {});

}
