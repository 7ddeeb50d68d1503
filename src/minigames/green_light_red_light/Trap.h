#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Entity.h"

namespace MiniGame::GreenLightRedLight {

/// Kills whoever enters its triggers, and stays for the next runner. The triggers are on its entity, or under it when
/// it has a kinematic body.
class Trap : public Component, public ContactListener {
public:
    /// It has killed the human.
    bool DestroyAfterRevive() const { return _destroyAfterRevive; }

private:
    void OnTriggerEnter(Collider& other) override;
    virtual void OnTrapActive() {}

    bool _destroyAfterRevive = false;
};

}
