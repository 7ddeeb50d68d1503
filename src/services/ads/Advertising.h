#pragma once

#include "engine/scene/Component.h"

/// What the bottom of the screen shows. `BannerSpace.h` says how much each covers.
enum class EStatusAds {
    Banner,        ///< the small banner
    BannerMRec,    ///< the small banner with the MREC above it
    Collap,        ///< the MREC zone, again and again, and the small banner in between
    CollapNoReset, ///< the MREC zone once, then the small banner
};

/// Where screens ask for a banner layout. One that covers another remembers `Status` and asks for it again when it
/// closes. With `isCheckStatus`, asking for the current layout does nothing.
class Advertising final : public Component {
public:
    /// The layout last asked for.
    EStatusAds Status() const { return _status; }

    void ShowBanner(bool isCheckStatus);
    void ShowBannerMRec(bool isCheckStatus);
    void ShowCollapBanner(bool isCheckStatus);
    void ShowCollapBannerNoReset(bool isCheckStatus);
    /// Whichever of those four shows `layout`.
    void Show(EStatusAds layout, bool isCheckStatus);
    /// The small banner alone, recorded as `CollapNoReset`.
    void ShowCollapBannerShow();

    /// Hides everything, and leaves `Status` as it is.
    void HideBannerMRecCollap();
    /// Brings the layout of `Status` back after that; of `CollapNoReset`, only the small banner.
    void ShowBannerBack2App();

private:
    EStatusAds _status = EStatusAds::Banner;
};
