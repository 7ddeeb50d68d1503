#pragma once

#include "foundation/core/Singleton.h"

class Camera;

namespace MiniGame {

/// What the mini-game scene has outside any round: the camera that holds while a round brings none of its own.
class BaseMiniGameEnv final : public Singleton<BaseMiniGameEnv> {
public:
    explicit BaseMiniGameEnv(Ref<Camera> baseUICamera) : _baseUICamera(baseUICamera) {}

    Ref<Camera> BaseUICamera() const { return _baseUICamera; }

private:
    Ref<Camera> _baseUICamera;
};

}
