#pragma once

#include "engine/scene/Component.h"

namespace MiniGame::ShootingAndKnife {

/// Fits a chicken's skin out for the arena once it is loaded: with its weapons, all hidden, and the relay of its
/// attack clips. Add it after the character's `PlayerBase`.
class Armoury final : public Component {
public:
    explicit Armoury(bool guns) : _guns(guns) {}

private:
    void OnCreate() override;

    bool _guns;
};

}
