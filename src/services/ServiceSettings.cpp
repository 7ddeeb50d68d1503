/*
 * Turns the service configuration into one stored settings object. `Get` fills it on demand by
 * passing the parsed file to `FromJson`, which copies the three sections field by field and uses
 * `ReadEnvironment` for the one value limited to fixed words.
 */
#include "services/ServiceSettings.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Json.h"

#include <optional>

namespace {

// The match is exact, so "Sandbox" with a capital is refused. After the check, whatever is not
// "sandbox" can only be "production".
AdjustEnvironment ReadEnvironment(const Json& json) {
    const auto name = json.As<std::string>();
    if (name != "sandbox" && name != "production") {
        json.Fail(R"(must be "sandbox" or "production")");
    }
    return name == "sandbox" ? AdjustEnvironment::Sandbox : AdjustEnvironment::Production;
}

}

const ServiceSettings& ServiceSettings::Get() {
    static AppLocal<std::optional<ServiceSettings>> settings;
    // If loading throws, nothing is assigned and the optional stays empty, so the next call reads
    // the file again.
    if (!*settings) {
        *settings = FromJson(Json::Load("config/services.json"));
    }
    return **settings;
}

ServiceSettings ServiceSettings::FromJson(const Json& json) {
    const Json& store = json["store"];
    const Json& ads = json["ads"];
    const Json& attribution = json["attribution"];

    std::vector<std::string> testDeviceIds;
    for (const Json& id : ads["testDeviceIds"].Items()) {
        testDeviceIds.push_back(id.As<std::string>());
    }
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field needs the matching place here.
    return {
        .packageId = store["packageId"].As<std::string>(),
        .storeMarketPrefix = store["marketPrefix"].As<std::string>(),
        .storeWebPrefix = store["webPrefix"].As<std::string>(),
        .interstitialAdUnit = ads["interstitialAdUnit"].As<std::string>(),
        .rewardedAdUnit = ads["rewardedAdUnit"].As<std::string>(),
        .bannerAdUnit = ads["bannerAdUnit"].As<std::string>(),
        .nativeOverlayClass = ads["nativeOverlayClass"].As<std::string>(),
        .testDeviceIds = std::move(testDeviceIds),
        .appsFlyerDevKey = attribution["appsFlyerDevKey"].As<std::string>(),
        .extraPaidMediaSource = attribution["extraPaidMediaSource"].As<std::string>(),
        .adjustAppToken = attribution["adjustAppToken"].As<std::string>(),
        .adjustEnvironment = ReadEnvironment(attribution["adjustEnvironment"]),
    };
}
