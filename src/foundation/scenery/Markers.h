#pragma once

#include "engine/scene/Component.h"

/// Components that mark an entity and do nothing.
class GameController final : public Component {};
class InputSystemWarning final : public Component {};
