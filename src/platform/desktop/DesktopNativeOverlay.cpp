/*
 * Drives a native ad card by named calls and reports back in JSON events. "setupLayout" creates
 * the card; every later call changes one piece of state in Dispatch, after which Call works out
 * the card's height and visibility afresh. Clicks, impressions and loads go to the callback that
 * Create stored.
 */
#include "platform/desktop/DesktopNativeOverlay.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/Host.h"
#include "platform/desktop/InlineAd.h"
#include "platform/desktop/TestRevenue.h"

using namespace Desktop;

namespace {

std::string Event(const char* name) {
    return Json::Object({{"eventName", name}}).Dump();
}

std::string PaidEvent() {
    const AdValue value = TestRevenue::Value();
    return Json::Object({{"eventName", "PaidEvent"},
                         {"valueMicros", value.micros},
                         {"currencyCode", value.currencyCode},
                         {"precisionType", static_cast<int>(value.precision)},
                         {"message", TestRevenue::kNetwork}})
        .Dump();
}

}

void DesktopNativeOverlay::Create(const std::string& /*className*/, Callback<void(const std::string&)> onAdEvent) {
    _onAdEvent = std::move(onAdEvent);
}

void DesktopNativeOverlay::Call(std::string_view method, const Argument& argument) {
    // A second "setupLayout" falls through to Dispatch, which does not know it, so it is logged
    // and the first card stays.
    if (method == "setupLayout" && !_card) {
        SetUpLayout();
    } else if (_card && Dispatch(method, argument)) {
        // The zone comes in pixels and the card wants canvas units: 300 pixels at a scale factor
        // of 2 make 150.
        _card->Dock(static_cast<float>(_zonePixels) / Canvas::ScaleFactor());
        // All three conditions are checked after each accepted call, so the zone, its switch and
        // the showing may be set in any order.
        _card->SetShown(_isShown && _isZoneOn && _zonePixels > 0);
    } else {
        Log::Error("The native overlay cannot take this call of \"{}\"", method);
    }
}

bool DesktopNativeOverlay::Dispatch(std::string_view method, const Argument& argument) {
    if (method == "setZone" && std::holds_alternative<int>(argument)) {
        // A negative height counts as zero, which hides the card.
        _zonePixels = std::max(std::get<int>(argument), 0);
    } else if (method == "setZoneView" && std::holds_alternative<bool>(argument)) {
        _isZoneOn = std::get<bool>(argument);
    } else if (method == "loadNativeAd" && std::holds_alternative<std::string>(argument)) {
        // The string has to be there, but its value is not used.
        LoadAd();
    } else if (method == "showNativeAd") {
        _isShown = true;
    } else if (method == "hideNativeAd") {
        _isShown = false;
    } else {
        return false;
    }
    return true;
}

void DesktopNativeOverlay::SetUpLayout() {
    _card = InlineAd::Create(*this, AdFormat::NativeBanner);
    _card->onClicked.Subscribe(this, [this] { _onAdEvent(Event("AdClicked")); });
    _card->onImpression.Subscribe(this, [this] { _onAdEvent(PaidEvent()); });
}

void DesktopNativeOverlay::LoadAd() {
    AnswerLater(*this, [this] {
        // Without fill no event is sent, and an ad loaded earlier stays on the card.
        if (Host::Get().HasFill()) {
            _card->Fill();
            _onAdEvent(Event("AdLoaded"));
        }
    });
}
