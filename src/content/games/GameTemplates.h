#pragma once

#include "engine/scene/Template.h"

#include <string_view>

namespace MiniGame {
class MiniGameController;
}

/// The template that config/minigames.json names; empty for an unknown name. The game's picture is
/// pictures/games/<name>.png.
Template<MiniGame::MiniGameController> FindGameTemplate(std::string_view name);
