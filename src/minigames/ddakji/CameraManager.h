#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::DdakjiOnePaper {

/// Moves the camera between its views, on game time. Each move replaces the one under way, and what that would have
/// led to.
class CameraManager final : public Component {
public:
    struct Setup {
        Ref<Entity> mainCam;
        Ref<Entity> playPos, gameLosePos, gameWinPos;
    };

    explicit CameraManager(const Setup& setup);

    /// The first time it flies in, with the controls hidden until it is there; otherwise it cuts.
    void ShowPlayPos(bool isFirstTime);
    /// These two end the round when the camera arrives.
    void ShowGameLose();
    void ShowGameWin();

private:
    void OnStart() override { ShowPlayPos(true); }

    void StartMove(Routine move);
    Routine IE_Intro();
    Routine IE_MoveCamTo(Ref<Entity> target, Action callback, float moveTime, bool snapping);

    Ref<Entity> _mainCam;
    Ref<Entity> _playPos, _gameLosePos, _gameWinPos;
};

}
