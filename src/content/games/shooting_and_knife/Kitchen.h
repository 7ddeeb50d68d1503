#pragma once

#include "content/games/shooting_and_knife/Fighters.h"

namespace MiniGame::ShootingAndKnife {

/// The templates of the three kitchen tables.
std::vector<Template<MapController>> Kitchens(Variant variant);

}
