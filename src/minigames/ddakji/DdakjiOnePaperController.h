#pragma once

#include "minigame/round/MiniGameController.h"

namespace MiniGame::DdakjiOnePaper {

class CameraManager;
class Paper;

/// Paper Flip: one timed tap aims at the rival's tile, and a second slaps it over.
class DdakjiOnePaperController final : public MiniGameController {
public:
    struct Setup {
        MiniGameController::Setup round;
        Ref<DdakjiOnePaper::Paper> paper;
        Ref<DdakjiOnePaper::CameraManager> cameraManager;
    };

    explicit DdakjiOnePaperController(Setup setup);

    DdakjiOnePaper::Paper& Paper() const;
    DdakjiOnePaper::CameraManager& CameraManager() const;

    /// Back to the step that was lost, with a full clock.
    void RevivePlayer() override;

private:
    void OnUpdate() override {}
    void OnGameWin() override;
    void OnGameLose(float delayShowLose) override;

    Ref<DdakjiOnePaper::Paper> _paper;
    Ref<DdakjiOnePaper::CameraManager> _cameraManager;
};

}
