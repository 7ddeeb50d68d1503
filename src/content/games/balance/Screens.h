#pragma once

class Entity;

namespace MiniGame::Balance {

/// The tap-to-start hint, the gauge and the two buttons.
void AddScreens(Entity& root);

}
