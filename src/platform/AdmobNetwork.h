#pragma once

#include "engine/core/Signal.h"
#include "engine/render/Sprite.h"
#include "platform/AdValue.h"
#include "platform/Completion.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Entity;

/// What every AdMob ad has. The game destroys an ad by dropping its pointer, and may do so inside one of the ad's own
/// events: an implementation holds the ad while it raises one, and while a full-screen ad shows.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;

    virtual AdResponseInfo ResponseInfo() const = 0;

    Signal<const AdValue&> onPaid;
    Signal<> onImpression, onClicked;
};

/// An interstitial or an app-open ad, good for one showing.
///
/// `Show` ends either in `onOpenFailed` alone, or in this order: `onOpened`, `onImpression`, `onPaid`, the app's pause
/// (`PauseReason::FullScreenAd`), its resume, `onClicked` if it was, `onClosed`.
class AdmobFullScreenAd : public AdmobAd {
public:
    /// False from the call of `Show` on.
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;

    Signal<> onOpened, onClosed;
    Signal<const std::string&> onOpenFailed;
};

/// An anchored adaptive banner, at full width at the bottom of the screen. It is seen while it is both loaded and
/// shown, and starts shown.
class AdmobBannerView : public AdmobAd {
public:
    /// Ends in `onLoaded` or `onLoadFailed`. The extra "collapsible" = "bottom" asks for a banner that opens larger.
    virtual void Load(const std::map<std::string, std::string>& extras) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Signal<> onLoaded, onOpened, onClosed;
    Signal<const std::string&> onLoadFailed;
};

/// An ad whose parts the game lays out itself.
class AdmobNativeAd : public AdmobAd {
public:
    struct Parts {
        Sprite icon, adChoicesLogo;
        std::string headline, callToAction, advertiser;
    };
    enum class View { Icon, AdChoicesLogo, Headline, CallToAction, Advertiser };

    virtual Parts GetParts() const = 0;
    /// `element` shows that part, and carries a `Button`, whose clicks are the ad's. Once views are registered the ad
    /// raises `onImpression` and `onPaid`, once.
    virtual void RegisterView(View view, Entity& element) = 0;
};

/// Google AdMob. Loads may be asked for before `Initialize` has ended, or even begun.
class AdmobNetwork {
public:
    /// The state of each adapter, by name.
    using AdapterStates = std::map<std::string, std::string>;
    /// Given the ad, or null and the error.
    template <class Ad>
    using Loaded = Callback<void(std::shared_ptr<Ad>, const ErrorMessage&)>;

    virtual ~AdmobNetwork() = default;

    virtual void RaiseEventsOnMainThread() = 0;
    virtual void SetTestDevices(const std::vector<std::string>& deviceIds) = 0;
    /// `done` is given nothing when the start failed.
    virtual void Initialize(Callback<void(const std::optional<AdapterStates>&)> done) = 0;
    virtual void OpenAdInspector() = 0;

    virtual void LoadInterstitial(const std::string& adUnit, Loaded<AdmobFullScreenAd> done) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnit, Loaded<AdmobFullScreenAd> done) = 0;
    virtual void LoadNativeAd(const std::string& adUnit, Loaded<AdmobNativeAd> done) = 0;
    virtual std::shared_ptr<AdmobBannerView> CreateBannerView(const std::string& adUnit) = 0;
};
