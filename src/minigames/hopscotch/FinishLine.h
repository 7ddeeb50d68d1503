#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::Hopscotch {

/// The platform beyond the bridge: whoever lands on it has finished.
class FinishLine final : public Component, public ContactListener {
private:
    void OnContactEnter(const Contact& contact) override;
};

}
