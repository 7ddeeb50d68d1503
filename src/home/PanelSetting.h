#pragma once

#include "foundation/ui/UIPanelBase.h"
#include "services/ads/Advertising.h"

/// The settings. It shows the small banner alone, and gives back the banner layout that it found.
class PanelSetting final : public UIPanelBase {
private:
    void OnEnable() override;
    void OnDisable() override;

    EStatusAds _statusAds = EStatusAds::Banner;
};
