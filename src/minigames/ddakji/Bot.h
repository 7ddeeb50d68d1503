#pragma once

#include "minigame/players/PlayerBase.h"

namespace MiniGame::DdakjiOnePaper {

/// The rival, who only looks on.
class Bot final : public PlayerBase {};

}
