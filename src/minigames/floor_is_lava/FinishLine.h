#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::TheFloorIsLava {

/// A trigger, tagged "Finish Line", that turns each arrival to face the course.
class FinishLine final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
};

}
