#pragma once

#include "engine/scene/Component.h"

namespace MiniGame::TheFloorIsLava {

/// A bridge whose mesh fades in when it first becomes active.
class SupportBridge final : public Component {
public:
    void EnableBridge();

private:
    void OnCreate() override;
};

}
