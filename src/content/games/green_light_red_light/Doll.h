#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

class DollBehavior;

/// A wind-up tin hen on a drum, about 11 tall, with a wheel of light behind her and a signal at either side.
/// She faces -z until the round starts.
DollBehavior& AddDoll(Entity& parent, Vec3 position);

}
