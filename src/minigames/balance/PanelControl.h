#pragma once

#include "foundation/ui/UIPanelBase.h"

class CanvasGroup;

namespace MiniGame::Balance {

class PlayerController;

/// Tap to start, then the two buttons and the gauge. Its entity carries a `CanvasGroup`.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        Ref<Entity> tap2Start;
        /// The gauge and the buttons.
        Ref<Entity> balanceUI;
        /// The needle's angle at a full lean to the left, and to the right.
        float limitAngleL = 30, limitAngleR = -30;
        /// The needle.
        Ref<Entity> balance;
        Ref<Entity> leftBtHightlight, rightBtHightlight;
    };
    explicit PanelControl(const Setup& setup) : _setup(setup) {}

    void Tap2Start();
    void TapLeft() { Tap(true); }
    void TapRight() { Tap(false); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    void Tap(bool left);
    Routine IE_Flash(Ref<Entity> highlight);

    Setup _setup;
    Ref<PlayerController> _player;
    Ref<CanvasGroup> _canvasGroup;
};

}
