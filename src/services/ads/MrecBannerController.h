#pragma once

#include "foundation/core/Singleton.h"

class RectTransform;

/// The two collapsible layouts: an MREC in a zone at the bottom of the screen, which closes by itself and leaves the
/// small banner. Organic players, and those who have not finished a game, get only the small banner; so does a screen
/// that would be left too short for its controls (`AboveBanners`). Real time.
class MrecBannerController final : public Singleton<MrecBannerController> {
public:
    static constexpr const Ref<MrecBannerController>& I = Instance;
    /// The strip above the MREC, for the close button, in canvas units.
    static constexpr float kHeaderHeight = 125;

    struct Setup {
        Ref<Entity> mrecBannerZone;
        /// Anchored to the bottom of the safe area, with its pivot at its centre.
        Ref<RectTransform> nativeBannerRect;
    };
    explicit MrecBannerController(const Setup& setup) : _setup(setup) {}

    /// In canvas units.
    static float ZoneHeight();
    bool IsZoneOpen() const { return _setup.mrecBannerZone->IsActive(); }
    /// From when a layout of this controller is shown until everything is hidden.
    bool IsShow() const { return _isShow; }

    /// At home the zone opens again and again; elsewhere, once.
    void ShowBanner(bool isInHome);
    void ShowSmallBanner();
    /// Leaves the small banner in the zone's place.
    void CloseMrecBanner();
    /// The same, and the zone stays closed until the next layout.
    void HideMrecCollap();
    void HideAllBanner();

private:
    Routine IE_Refresh(bool isInHome);
    Routine IE_AutoClose();
    void OpenZone();

    Setup _setup;
    bool _isShow = false;
};
