/*
 * Acts as a mediation network that serves test ads. Full-screen ads go through FullScreenShowing,
 * while the banner and the MREC each own an InlineAd card. Loading and initializing are answered
 * through AnswerLater, so their callbacks never run inside the call that asked. Whether an ad
 * loads depends on the Host's network state and settings at the time of the answer. Each
 * impression is reported as test revenue for the ad unit last asked for.
 */
#include "platform/desktop/DesktopMediation.h"

#include "engine/ui/Canvas.h"
#include "platform/desktop/FullScreenShowing.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/InlineAd.h"
#include "platform/desktop/TestRevenue.h"

using namespace Desktop;

namespace {

/// In density-independent units.
constexpr Vec2 kBannerSize{320, 50};

// Mediation has a switch of its own on top of the Host's, so its ads can be made to fail while the
// Host still has fill.
bool HasFill() {
    return Host::Get().HasFill() && Host::Get().GetSettings().mediationFill;
}

AdImpression TestImpression(const std::string& adUnit, const char* format) {
    return {.networkName = TestRevenue::kNetwork,
            .adUnitIdentifier = adUnit,
            .adFormat = format,
            .revenue = TestRevenue::kDollars};
}

class FullScreenAd final : public Object, public MediatedFullScreenAd {
public:
    FullScreenAd(AdFormat format, const char* formatName) : _format(format), _formatName(formatName) {}

    void Load(const std::string& adUnit) override {
        // An ad that is ready or on its way makes another Load do nothing, not even call back. The
        // exchange runs only when no ad is ready, so `_isLoading` is not left set by a refused
        // call.
        if (_isReady || std::exchange(_isLoading, true)) {
            return;
        }
        _adUnit = adUnit;
        AnswerLater(*this, [this] {
            // Both flags are settled before the callback, so a handler may call Show or Load again
            // at once.
            _isLoading = false;
            _isReady = HasFill();
            (_isReady ? onLoaded : onLoadFailed)();
        });
    }

    bool IsReady() const override { return _isReady; }

    void Show() override {
        // The ready ad is used up even when Begin refuses the showing, so another Load is needed
        // after any Show. An ad that was not ready never reaches Begin.
        const bool begun = std::exchange(_isReady, false) &&
                           FullScreenShowing::Begin({.format = _format,
                                                     .onDisplayed = [this] { Displayed(); },
                                                     .onEnded = [this](auto outcome) { Ended(outcome); }});
        if (!begun) {
            // Told later, as with loads, so a handler that tries again does not recurse into Show.
            AnswerLater(*this, [this] { onDisplayFailed(); });
        }
    }

private:
    void Displayed() const {
        onDisplayed();
        onRevenuePaid(TestImpression(_adUnit, _formatName));
    }

    // The hidden event comes last, when the click and the reward of this showing have already been
    // told.
    void Ended(FullScreenShowing::Outcome outcome) const {
        if (outcome.clicked) {
            onClicked();
        }
        if (outcome.rewardEarned) {
            onRewardEarned();
        }
        onHidden();
    }

    AdFormat _format;
    // Not owned. Formats passes string literals, which outlive the ad.
    const char* _formatName;
    std::string _adUnit;
    bool _isLoading = false, _isReady = false;
};

class AdView final : public Object, public MediatedAdView {
public:
    AdView(AdFormat format, const char* formatName, Vec2 size)
        : _card(InlineAd::Create(*this, format)), _size(size * kUnitsPerDp) {
        _card->onClicked.Subscribe(this, [this] { onClicked(); });
        // The ad unit is read when the impression is raised, so it is the one given to the latest
        // Create.
        _card->onImpression.Subscribe(this, [this, formatName] { onRevenuePaid(TestImpression(_adUnit, formatName)); });
    }

    // The card takes its place at once, but loading does not reveal it: Show has to be called too,
    // before or after.
    void Create(const std::string& adUnit, AdViewPosition position) override {
        _adUnit = adUnit;
        SetPosition(position);
        AnswerLater(*this, [this] {
            if (HasFill()) {
                _card->Fill();
                onLoaded();
            } else {
                onLoadFailed();
            }
        });
    }

    void SetPosition(AdViewPosition position) override {
        // Every position but the centered one lies at the middle of the bottom edge.
        MoveTo({0.5f, position == AdViewPosition::Centered ? 0.5f : 0}, {});
    }
    // The y given counts down from the top and the canvas counts up, hence the sign. A top left of
    // {10, 20} becomes an offset of {25, -50} canvas units.
    void SetPosition(Vec2 topLeft) override { MoveTo({0, 1}, Vec2{topLeft.x, -topLeft.y} * kUnitsPerDp); }
    void Show() override { _card->SetShown(true); }
    void Hide() override { _card->SetShown(false); }

    /// In canvas units.
    void SetWidth(float width) {
        _size.x = width;
        // Placing the card again with the kept anchor and offset applies the new width at once.
        MoveTo(_anchor, _offset);
    }

private:
    void MoveTo(Vec2 anchor, Vec2 offset) {
        _anchor = anchor;
        _offset = offset;
        _card->Place(anchor, _size, offset);
    }

    Ref<InlineAd> _card;
    Vec2 _size, _anchor, _offset;
    std::string _adUnit;
};

}

struct DesktopMediation::Formats {
    FullScreenAd interstitial{AdFormat::Interstitial, "INTER"};
    FullScreenAd rewarded{AdFormat::Rewarded, "REWARDED"};
    AdView banner{AdFormat::Banner, "BANNER", kBannerSize};
    AdView mrec{AdFormat::MRec, "MREC", kMRecSize};
};

DesktopMediation::DesktopMediation() : _formats(std::make_unique<Formats>()) {}

DesktopMediation::~DesktopMediation() = default;

void DesktopMediation::Initialize() {
    AnswerLater(*this, [this] {
        // Offline nothing is raised and the flag stays clear, so a later Initialize can still
        // succeed. Once it has, further calls raise nothing.
        if (Host::Get().IsOnline() && !std::exchange(_isInitialized, true)) {
            onInitialized();
        }
    });
}

float DesktopMediation::ScreenDensity() const {
    // Pixels per canvas unit times canvas units per density-independent unit: a scale factor of 2
    // gives 5.
    return Canvas::ScaleFactor() * kUnitsPerDp;
}

MediatedFullScreenAd& DesktopMediation::Interstitial() {
    return _formats->interstitial;
}

MediatedFullScreenAd& DesktopMediation::Rewarded() {
    return _formats->rewarded;
}

MediatedAdView& DesktopMediation::Banner() {
    return _formats->banner;
}

MediatedAdView& DesktopMediation::MRec() {
    return _formats->mrec;
}

void DesktopMediation::SetBannerStyle(const BannerStyle& style) {
    // The pixel width is brought to canvas units, then kept between the standard 320 x 2.5 = 800
    // units and the full canvas. At a scale factor of 0.5, 300 pixels ask for 600 units and get
    // 800.
    const float asked = style.adaptive ? Canvas::kWidth : style.pixelWidth / Canvas::ScaleFactor();
    _formats->banner.SetWidth(std::clamp(asked, kBannerSize.x * kUnitsPerDp, Canvas::kWidth));
}
