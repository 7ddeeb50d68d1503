#pragma once

class Entity;

namespace MiniGame::TheFloorIsLava {

/// The joystick, the jump and support buttons, the hint and the heads-up panel.
void AddScreens(Entity& root);

}
