#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"
#include "minigame/cameras/ScreenFit.h"

namespace MiniGame::TugOfWar {

/// Makes the camera on its entity see as much width on a narrower screen as at `minScreenRatio` (width, height).
class VirtualCameraScaleFOV final : public Component {
public:
    explicit VirtualCameraScaleFOV(Vec2 minScreenRatio = {9, 16}) : _minScreenRatio(minScreenRatio) {}

private:
    void OnCreate() override { FitToScreen(GetEntity().Get<Camera>(), _minScreenRatio); }

    Vec2 _minScreenRatio;
};

}
