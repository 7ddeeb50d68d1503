#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::ShootingAndKnife {

/// The flash round the screen that tells the human it has been hit.
class PanelInfo final : public UIPanelBase {
public:
    explicit PanelInfo(Ref<Image> waring) : _waring(waring) {}

    /// Does nothing while the flash shows.
    void ShowWarning();

private:
    void OnCreate() override { _waring->SetColor(kClear); }

    Ref<Image> _waring;
    Tween _flash;
};

}
