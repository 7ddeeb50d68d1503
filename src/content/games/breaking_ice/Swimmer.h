#pragma once

class Entity;

namespace MiniGame {
class PlayerBase;
}

namespace MiniGame::BreakingIce {

/// The human sinks out of sight at once, so its double bobs up where it fell in, and flounders there until a revive.
void AddSwimmer(Entity& root, PlayerBase& human);

}
