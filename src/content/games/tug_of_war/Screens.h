#pragma once

class BoxCollider;

namespace MiniGame::TugOfWar {

class TugOfWarController;

/// The tap area, the energy drink, the tension bar and the hints.
void AddScreens(TugOfWarController& controller, BoxCollider& deadZone);

}
