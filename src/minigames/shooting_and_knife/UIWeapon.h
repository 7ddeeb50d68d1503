#pragma once

#include "engine/ui/Image.h"

#include <array>

namespace MiniGame::ShootingAndKnife {

class PanelControl;

/// The button of one weapon. The first is free; each other one costs a video, every round.
class UIWeapon final : public Component {
public:
    /// Of each pair, the first is for the free weapon and the second for the others.
    struct Setup {
        Ref<Image> border;
        std::array<Sprite, 2> spritesBorder;
        Ref<Image> icon;
        std::array<Ref<Entity>, 2> btn;
    };
    explicit UIWeapon(Setup setup) : _setup(std::move(setup)) {}

    void InitInfo(const Sprite& sprite, int index, PanelControl& panel);
    void ClickBtn();
    /// Takes the weapon and starts the fight.
    void FunctionClick();

private:
    bool IsFree() const { return _index == 0; }

    Setup _setup;
    int _index = 0;
    Ref<PanelControl> _panelControl;
};

}
