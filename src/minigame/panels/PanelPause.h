#pragma once

#include "foundation/ui/UIPanelBase.h"
#include "services/ads/Advertising.h"

namespace MiniGame {

/// Keeps the round paused while it shows.
class PanelPause final : public UIPanelBase {
public:
    void OnClickClose() override;
    void OnClickHome();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The banner layout that it found.
    EStatusAds _statusAds = EStatusAds::Banner;
};

}
