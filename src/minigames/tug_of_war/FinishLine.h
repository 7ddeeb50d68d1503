#pragma once

#include "engine/physics/ContactListener.h"

namespace MiniGame::TugOfWar {

/// A team's line, which wins it the round when the rope's marker (tagged "Finish") gets there.
class FinishLine final : public Component, public ContactListener {
public:
    explicit FinishLine(bool isAllyFinishLine) : _isAllyFinishLine(isAllyFinishLine) {}

private:
    void OnTriggerEnter(Collider& other) override;

    bool _isAllyFinishLine;
};

}
