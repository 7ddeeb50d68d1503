#pragma once

#include "foundation/ui/UIPanelBase.h"

class CanvasGroup;

namespace MiniGame::TugOfWar {

/// The reminder during the revive countdown. It fades in, on real time, whenever it becomes active.
class PanelTutorial final : public UIPanelBase {
private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<CanvasGroup> _group;
};

}
