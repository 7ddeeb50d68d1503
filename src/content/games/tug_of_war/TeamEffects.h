#pragma once

namespace MiniGame::TugOfWar {

class TugOfWarController;

/// The human's team heaves and kicks up straw at each pull, and sparkles at each energy drink.
void AddTeamEffects(TugOfWarController& controller);

}
