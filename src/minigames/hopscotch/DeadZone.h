#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::Hopscotch {

/// The trigger under the bridge. It eliminates whoever falls in; for the human that loses the round.
class DeadZone final : public Component, public ContactListener {
private:
    void OnTriggerEnter(Collider& other) override;
};

}
