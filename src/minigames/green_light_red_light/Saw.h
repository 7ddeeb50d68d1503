#pragma once

#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

/// A trap whose spinning blade runs to and fro between two points.
class Saw final : public Trap {
public:
    struct Setup {
        /// The blade spins about its own z.
        Ref<Entity> sawBlade, startPos, endPos;
    };
    explicit Saw(const Setup& setup) : _sawBlade(setup.sawBlade), _startPos(setup.startPos), _endPos(setup.endPos) {}

private:
    void OnCreate() override;

    Ref<Entity> _sawBlade, _startPos, _endPos;
};

}
