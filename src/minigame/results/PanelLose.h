#pragma once

#include "minigame/results/ResultPanel.h"

class Button;
class Image;

namespace MiniGame {

/// Offers a revive for a video while a ring drains, and only then the ways on: try again, or the next game.
class PanelLose final : public ResultPanel {
public:
    struct Setup {
        Ref<Button> btRevive, btTryAgain, btNext;
        Ref<Image> reviveFill;
        /// Shows the death picture of the player's skin.
        Ref<Image> iconDie;
    };
    explicit PanelLose(const Setup& setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Routine IE_ShowButtons();
    void ShowReviveOffer(bool shown);
    void OnClickRevive();
    void OnClickRestart();
    void OnClickNext();

    Setup _setup;
};

}
