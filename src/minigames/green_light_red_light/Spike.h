#pragma once

#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

/// A trap that rises from the track and sinks again, on a rhythm of its own.
class Spike final : public Trap {
public:
    struct Setup {
        Ref<Entity> spike, showPos, hidePos;
    };
    explicit Spike(const Setup& setup) : _spike(setup.spike), _showPos(setup.showPos), _hidePos(setup.hidePos) {}

private:
    void OnCreate() override;
    Routine IE_Cycle();

    Ref<Entity> _spike, _showPos, _hidePos;
};

}
