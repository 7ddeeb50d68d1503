/*
 * Reduces AppsFlyer's JSON text to two facts: whether a status is present and whether the media
 * source is a paid one.
 */
#include "services/analytics/ConversionData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "services/ServiceSettings.h"

#include <algorithm>

namespace {

constexpr std::string_view kPaidMediaSources[] = {"mintegral_int",  "googleadwords_int", "applovin_int",
                                                  "ironsource_int", "tiktokglobal_int",  "Facebook Ads"};

// A missing or non-string source becomes an empty name and counts as not paid; without the empty
// test it would match an extra source left empty in the settings. Names must match exactly,
// including case.
bool IsPaidSource(const Json* mediaSource) {
    const std::string name = mediaSource ? mediaSource->TryAs<std::string>().value_or("") : "";
    return !name.empty() &&
           (std::ranges::count(kPaidMediaSources, name) > 0 || name == ServiceSettings::Get().extraPaidMediaSource);
}

}

std::optional<ConversionData> ConversionData::Parse(std::string_view text) {
    try {
        const Json json = Json::Parse(text, "conversion data");
        if (!json.IsObject()) {
            json.Fail("is not an object");
        }
        return ConversionData{.hasStatus = json.Find("af_status") != nullptr,
                              .isPaid = IsPaidSource(json.Find("media_source"))};
    } catch (const JsonError& error) {
        Log::Error("Failed to process conversion data: {}", error.what());
        return std::nullopt;
    }
}
