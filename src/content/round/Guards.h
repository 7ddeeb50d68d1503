#pragma once

#include "engine/scene/Entity.h"

#include <vector>

namespace RoundKit {

/// The round's elimination queue, and a guard at each pose to shoot those whom it hands over.
void AddGuards(Entity& parent, const std::vector<Pose>& posts);

}
