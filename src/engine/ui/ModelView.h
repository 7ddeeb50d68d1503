#pragma once

#include "engine/scene/Component.h"

/// Draws the meshes under its entity among the widgets: lit, without perspective, looking along +z. One unit of a
/// model is one canvas unit, so a model is scaled up by some hundreds and turned 180 degrees to face the player.
class ModelView final : public Component {};
