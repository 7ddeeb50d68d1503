#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::TheFloorIsLava {

class CheckPoint;
class MapController;

struct Course {
    MapController& map;
    CheckPoint& start;
};

/// All that is run on or through: plazas, lanes, support bridges, waypoints, checkpoints and the finish line.
Course AddCourse(Entity& root);

}
