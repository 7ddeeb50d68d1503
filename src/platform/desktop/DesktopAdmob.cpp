/*
 * Plays the AdMob network with test ads. A load is answered later, with an ad or with an error,
 * depending on whether the host has fill at the moment of the answer. Full-screen ads leave their
 * showing to `FullScreenShowing`, banners draw through an `InlineAd` card, and native ads listen
 * to a button in an element handed to them. The three kinds share a base that reports each
 * impression together with its test revenue.
 */
#include "platform/desktop/DesktopAdmob.h"

#include "engine/ui/Button.h"
#include "platform/desktop/EventLog.h"
#include "platform/desktop/FullScreenShowing.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/InlineAd.h"
#include "platform/desktop/TestRevenue.h"

using namespace Desktop;

namespace {

constexpr char kNoFill[] = "No fill.";
constexpr float kBannerHeight = 60 * kUnitsPerDp;
// Applies while a collapsible banner is open; collapsing brings it back to `kBannerHeight`.
constexpr float kOpenedBannerHeight = 160 * kUnitsPerDp;

// `Object` lets callbacks be tied to the ad, and `enable_shared_from_this` lets a running callback
// hold it. An ad therefore has to be owned by a `std::shared_ptr`, as `std::make_shared` does it:
// otherwise `shared_from_this` throws.
template <class Interface>
class TestAd : public Interface, public Object, public std::enable_shared_from_this<TestAd<Interface>> {
public:
    AdResponseInfo ResponseInfo() const override { return TestRevenue::Source(); }

protected:
    /// `step`, holding this ad while it runs: a listener may drop it.
    template <class Step>
    Action Held(Step step) {
        // The strong reference is taken when the action runs, not when it is made. Captured here,
        // it would let the subscriptions on a banner's card keep the banner alive after its user
        // has dropped it.
        return {this, [this, step] {
                    const auto self = this->shared_from_this();
                    step();
                }};
    }

    void CountImpression() const {
        // `this->` is needed because the signals come from a base that depends on the template
        // parameter.
        this->onImpression();
        this->onPaid(TestRevenue::Value());
    }
};

class FullScreenAd final : public TestAd<AdmobFullScreenAd> {
public:
    explicit FullScreenAd(AdFormat format) : _format(format) {}

    bool CanShow() const override { return _isUnused; }

    void Show() override {
        // Captured by the lambdas below, so the ad lives on until its showing has ended, even if
        // the caller drops it right after `Show`.
        const auto self = shared_from_this();
        const auto opened = [this, self] {
            onOpened();
            CountImpression();
        };
        // A click is reported only once the showing is over, just before `onClosed`.
        const auto ended = [this, self](FullScreenShowing::Outcome outcome) {
            if (outcome.clicked) {
                onClicked();
            }
            onClosed();
        };
        // The exchange comes first, so the ad is spent even when `Begin` refuses it. On a second
        // `Show` the flag is already false, `Begin` is not called, and the answer is
        // `onOpenFailed`.
        if (!std::exchange(_isUnused, false) || !FullScreenShowing::Begin({_format, opened, ended})) {
            AnswerLater(*this, [this, self] { onOpenFailed("The ad could not be shown."); });
        }
    }

private:
    AdFormat _format;
    bool _isUnused = true;
};

// Keeps one card for its whole life and fills it anew at each load. `_isOpened` decides the card's
// height, and whether being seen also counts as being opened.
class BannerView final : public TestAd<AdmobBannerView> {
public:
    BannerView() : _card(InlineAd::Create(*this, AdFormat::Banner)) {
        // The view counts as shown from the start, so a caller need not call `Show` before the
        // first load.
        _card->SetShown(true);
        _card->onClicked.Subscribe(Held([this] { onClicked(); }));
        _card->onImpression.Subscribe(Held([this] { Seen(); }));
        _card->onCollapsed.Subscribe(Held([this] {
            SetOpened(false);
            onClosed();
        }));
    }

    void Load(const std::map<std::string, std::string>& extras) override {
        // Whether the banner is collapsible is read now, as `extras` is only a reference and the
        // answer comes after this call. The key's presence decides; its value is not looked at.
        AnswerLater(*this, Held([this, collapsible = extras.contains("collapsible")] {
            // A load without fill returns before the card is touched, which leaves an earlier ad
            // and its height as they were.
            if (!Host::Get().HasFill()) {
                onLoadFailed(kNoFill);
                return;
            }
            // The size is settled before `onLoaded`, so a listener already finds the banner docked
            // at its new height.
            SetOpened(collapsible);
            _card->Fill();
            onLoaded();
        }));
    }

    void Show() override { _card->SetShown(true); }
    void Hide() override { _card->SetShown(false); }

private:
    void SetOpened(bool opened) {
        _isOpened = opened;
        _card->SetCollapsible(opened);
        _card->Dock(opened ? kOpenedBannerHeight : kBannerHeight);
    }

    void Seen() const {
        // An open collapsible banner raises `onOpened`, `onImpression` and `onPaid`, in this
        // order; a plain or collapsed one raises just the last two.
        if (_isOpened) {
            onOpened();
        }
        CountImpression();
    }

    Ref<InlineAd> _card;
    bool _isOpened = false;
};

// Draws nothing itself: it hands out its parts and takes clicks from the elements registered with
// it.
class NativeAd final : public TestAd<AdmobNativeAd> {
public:
    Parts GetParts() const override {
        const Looks& looks = Host::Get().GetLooks();
        return {.icon = looks.nativeAdIcon,
                .adChoicesLogo = looks.adChoicesLogo,
                .headline = "Test ad: native",
                .callToAction = "Learn more",
                .advertiser = TestRevenue::kNetwork};
    }

    void RegisterView(View /*view*/, Entity& element) override {
        Signal<>& onClick = element.Get<Button>().onClick;
        // Registering the same element again replaces the earlier subscription; without this, one
        // click would be reported twice.
        onClick.Unsubscribe(this);
        onClick.Subscribe(Held([this] { onClicked(); }));
        // The impression counts once for each ad, not for each element: registering three elements
        // makes all three clickable but raises `onImpression` and `onPaid` a single time.
        if (!std::exchange(_isCounted, true)) {
            AnswerLater(*this, Held([this] { CountImpression(); }));
        }
    }

private:
    bool _isCounted = false;
};

// Ends every load that yields an ad through a callback. The lambda copies `done` and `args`, since
// it runs after this call has returned, and `args` go to the constructor of `Ad`. The ad is made
// only if there is fill, so `done` gets either an ad and no error, or null and an error.
template <class Ad, class Done, class... Args>
void Load(const Object& network, Done done, Args... args) {
    AnswerLater(network, [=] {
        if (Host::Get().HasFill()) {
            done(std::make_shared<Ad>(args...), std::nullopt);
        } else {
            done(nullptr, kNoFill);
        }
    });
}

}

void DesktopAdmob::Initialize(Callback<void(const std::optional<AdapterStates>&)> done) {
    // Reports a single adapter, the one named by the test revenue's source, and does so with or
    // without a connection.
    AnswerLater(*this, [done] { done(AdapterStates{{TestRevenue::Source().mediationAdapterClassName, "Ready"}}); });
}

void DesktopAdmob::OpenAdInspector() {
    EventLog::Record("admob", "open_ad_inspector");
}

void DesktopAdmob::LoadInterstitial(const std::string& /*adUnit*/, Loaded<AdmobFullScreenAd> done) {
    Load<FullScreenAd>(*this, std::move(done), AdFormat::Interstitial);
}

void DesktopAdmob::LoadAppOpenAd(const std::string& /*adUnit*/, Loaded<AdmobFullScreenAd> done) {
    Load<FullScreenAd>(*this, std::move(done), AdFormat::AppOpen);
}

void DesktopAdmob::LoadNativeAd(const std::string& /*adUnit*/, Loaded<AdmobNativeAd> done) {
    Load<NativeAd>(*this, std::move(done));
}

std::shared_ptr<AdmobBannerView> DesktopAdmob::CreateBannerView(const std::string& /*adUnit*/) {
    // The view exists at once, but its ad comes only with `Load`.
    return std::make_shared<BannerView>();
}
