#pragma once

#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {

/// A trap that goes off at the first touch. The place where it stood stays deadly.
class Bomb final : public Trap {
public:
    struct Setup {
        /// The explosion starts inactive, and takes the place of the other two.
        Ref<Entity> bombRender, explodeFX, warningFX;
    };
    explicit Bomb(const Setup& setup)
        : _bombRender(setup.bombRender), _explodeFX(setup.explodeFX), _warningFX(setup.warningFX) {}

private:
    void OnTrapActive() override;

    Ref<Entity> _bombRender, _explodeFX, _warningFX;
};

}
