#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::TugOfWar {

class TugOfWarController;

/// The tap area and the energy drink. The first tap starts the round.
class PanelControl final : public UIPanelBase {
public:
    explicit PanelControl(Ref<Entity> tutorial) : _tutorial(tutorial) {}

    void SetTutorial(bool shown) { _tutorial->SetActive(shown); }
    void OnTapPull();
    void OnClickEnergyDrink();

private:
    void OnStart() override;

    Ref<Entity> _tutorial;
    Ref<TugOfWarController> _controller;
};

}
