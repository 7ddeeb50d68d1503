#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace MiniGame::GreenLightRedLight {

/// Turns each finisher to face back down the track. It sits on a trigger tagged "Finish Line".
class FinishLine final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}
