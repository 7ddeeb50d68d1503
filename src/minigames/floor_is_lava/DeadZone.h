#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::TheFloorIsLava {

/// The solid surface of the lava. A runner that touches it is tagged for the guards, and sinks.
class DeadZone final : public Component, public ContactListener {
    void OnContactEnter(const Contact& contact) override;
};

}
