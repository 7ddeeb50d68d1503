/*
 * Remembers the ad layout in force when the settings open, and restores it on closing.
 */
#include "home/PanelSetting.h"

#include "foundation/flow/GlobalObject.h"

void PanelSetting::OnEnable() {
    Advertising& advertising = *GlobalObject::Instance->Advertising();
    // Read before the small banner replaces that layout.
    _statusAds = advertising.Status();
    advertising.ShowBanner(true);
}

void PanelSetting::OnDisable() {
    if (_statusAds != EStatusAds::Banner) {
        GlobalObject::Instance->Advertising()->Show(_statusAds, true);
    }
}
