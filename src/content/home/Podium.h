#pragma once

#include "engine/core/Color.h"

class Entity;

/// A circus drum for one chicken, whose top is at the origin of `stand`.
Entity& AddPodium(Entity& stand, Color color);
