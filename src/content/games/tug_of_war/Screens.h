#pragma once

class BoxCollider;
class Camera;

namespace MiniGame::TugOfWar {

class TugOfWarController;

/// The tap area, the energy drink, the tension bar and the hints, which `camera` keeps clear of the human.
void AddScreens(TugOfWarController& controller, BoxCollider& deadZone, Camera& camera);

}
