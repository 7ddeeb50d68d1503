#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::TheFloorIsLava {

/// A trigger. A revived human starts at the position of the last one that it entered.
class CheckPoint final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
};

}
