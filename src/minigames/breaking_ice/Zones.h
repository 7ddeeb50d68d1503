#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace MiniGame::BreakingIce {

/// A hole: a trigger tagged "Restrict Movement" that eliminates a character and lets it fall through the floor.
class RestrictMovementZone final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
};

/// A trigger under the floor, which eliminates the characters that fall off it.
class DeadZone final : public Component, public ContactListener {
    void OnTriggerEnter(Collider& other) override;
};

}
