#pragma once

#include "engine/core/Callback.h"

#include <string>
#include <string_view>
#include <variant>

/// The small banner: a native ad that the app's platform part draws in a zone at the bottom of the safe area, above
/// everything of the game. It is called by method name; the bridge passes the current activity before the argument.
///
///     "setupLayout"            once, after `Create`
///     "setZone", int           the zone's height in pixels
///     "setZoneView", bool      whether the zone is switched on; it starts off
///     "loadNativeAd", string   loads an ad of that unit, in place of the last one
///     "showNativeAd"           it starts hidden
///     "hideNativeAd"
///
/// An ad is seen while it is loaded and shown and the zone is on. The overlay answers with one JSON object an event:
/// `eventName` ("AdLoaded", "AdClicked" or "PaidEvent"), `valueMicros`, `currencyCode`, `precisionType` (the number of
/// an `AdPrecision`), `errorCode` and `message`. Fields that do not apply may be left out.
class NativeOverlay {
public:
    using Argument = std::variant<std::monostate, int, bool, std::string>;

    virtual ~NativeOverlay() = default;

    /// `className` is the overlay's fully qualified class in the platform part.
    virtual void Create(const std::string& className, Callback<void(const std::string& json)> onAdEvent) = 0;
    virtual void Call(std::string_view method, const Argument& argument = {}) = 0;
};
