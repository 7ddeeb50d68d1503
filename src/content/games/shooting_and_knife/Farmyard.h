#pragma once

#include "content/games/shooting_and_knife/Fighters.h"

namespace MiniGame::ShootingAndKnife {

/// The templates of the three farmyards.
std::vector<Template<MapController>> Farmyards(Variant variant);

}
