#pragma once

class Entity;

namespace MiniGame::GreenLightRedLight {

/// The controls, the shield button and the heads-up panel.
void AddScreens(Entity& root);

}
