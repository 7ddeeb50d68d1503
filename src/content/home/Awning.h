#pragma once

#include "engine/core/Color.h"

class Entity;

/// The striped roof of a fairground stall, behind the top bar of `panel`.
void AddAwning(Entity& panel, Color stripe);
