#pragma once

#include <optional>
#include <string_view>

/// What the game reads of AppsFlyer's conversion data.
struct ConversionData {
    /// Logs an error and answers nothing when the text is not a JSON object.
    static std::optional<ConversionData> Parse(std::string_view text);

    bool hasStatus = false;
    /// The install came from one of the ad networks that the game advertises on.
    bool isPaid = false;
};
