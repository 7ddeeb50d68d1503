#pragma once

class Entity;

namespace MiniGame::BreakingIce {

/// The joystick and the heads-up panel.
void AddScreens(Entity& root);

}
