#pragma once

#include "foundation/ui/UIPanelBase.h"

class Button;

namespace MiniGame {
class UniversalTopDownPlayerController;
}

namespace MiniGame::TheFloorIsLava {

/// The jump button, the support button that is good once in a round, and the hint.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        Ref<Button> supportBt;
        Ref<Entity> tutorial;
    };
    explicit PanelControl(const Setup& setup);

    /// Also starts the round.
    void OnClickJump();
    void OnClickSupport();

private:
    void OnEnable() override;
    void OnStart() override;

    Ref<Button> _supportBt;
    Ref<Entity> _tutorial;
    Ref<UniversalTopDownPlayerController> _player;
};

}
