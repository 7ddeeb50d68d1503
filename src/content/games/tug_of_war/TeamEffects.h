#pragma once

namespace MiniGame::TugOfWar {

class TugOfWarController;

/// The human's team heaves and kicks up straw at each pull, and sparkles at each energy drink. Both teams
/// face the camera before and after the round, and spread out as they fall.
void AddTeamEffects(TugOfWarController& controller);

}
