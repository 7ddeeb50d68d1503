#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <string>

enum class AdViewPosition { Centered, BottomCenter };

/// One paid showing of a mediated ad.
struct AdImpression {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat; ///< "INTER", "REWARDED", "BANNER" or "MREC"
    std::string placement;
    double revenue = 0; ///< US dollars
};

/// A mediated format that covers the screen. It holds one ad at a time, good for one showing.
///
/// `Load` ends in `onLoaded` or `onLoadFailed`; one asked for while an ad is ready or loading may be ignored.
/// `Show` ends either in `onDisplayFailed` alone, or in this order: `onDisplayed`, `onRevenuePaid`, the app's pause
/// (`PauseReason::FullScreenAd`), its resume, `onClicked` if it was, `onRewardEarned` if it was, `onHidden`.
class MediatedFullScreenAd {
public:
    virtual ~MediatedFullScreenAd() = default;

    virtual void Load(const std::string& adUnit) = 0;
    /// False from the call of `Show` on.
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Signal<> onLoaded, onLoadFailed;
    Signal<> onDisplayed, onDisplayFailed, onClicked, onRewardEarned, onHidden;
    Signal<const AdImpression&> onRevenuePaid;
};

/// A mediated format that lies over part of the screen, above everything of the game. It is seen while it is both
/// loaded and shown, and starts hidden. It may be moved, shown and hidden before it is created.
class MediatedAdView {
public:
    virtual ~MediatedAdView() = default;

    /// Starts a load, which ends in `onLoaded` or `onLoadFailed`. Creating it again loads again.
    virtual void Create(const std::string& adUnit, AdViewPosition position) = 0;
    /// Within the safe area.
    virtual void SetPosition(AdViewPosition position) = 0;
    /// Its top left corner, in density-independent units from the top left of the safe area.
    virtual void SetPosition(Vec2 topLeft) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Signal<> onLoaded, onLoadFailed, onClicked;
    Signal<const AdImpression&> onRevenuePaid;
};

/// The ad mediation service (AppLovin MAX).
class MediationNetwork {
public:
    /// In density-independent units.
    static constexpr Vec2 kMRecSize{300, 250};

    struct BannerStyle {
        bool adaptive = true; ///< the network's extra parameter "adaptive_banner"
        Color background;
        float pixelWidth = 0;
    };

    virtual ~MediationNetwork() = default;

    virtual void SetUserId(const std::string& id) = 0;
    /// Ends in `onInitialized`, once however often it is called. Without a connection it may come to nothing; a later
    /// call then tries again.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    /// Pixels per density-independent unit. Good before `Initialize`.
    virtual float ScreenDensity() const = 0;

    virtual MediatedFullScreenAd& Interstitial() = 0;
    virtual MediatedFullScreenAd& Rewarded() = 0;
    virtual MediatedAdView& Banner() = 0;
    virtual MediatedAdView& MRec() = 0;
    virtual void SetBannerStyle(const BannerStyle& style) = 0;

    Signal<> onInitialized;
};
