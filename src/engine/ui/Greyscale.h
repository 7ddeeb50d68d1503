#pragma once

#include "engine/scene/Component.h"

/// While enabled, its entity and all under it are drawn in shades of grey. Models in a `ModelView` keep their colours.
class Greyscale final : public Component {};
