/*
 * Turns the JSON text of one overlay event into a plain struct, refusing text whose top level is
 * not an object.
 */
#include "services/ads/AdEventData.h"

#include "engine/core/Json.h"

AdEventData AdEventData::Parse(std::string_view text) {
    const Json json = Json::Parse(text, "ad event");
    if (!json.IsObject()) {
        json.Fail("is not an object");
    }
    return {
        .eventName = json.Get<std::string>("eventName", {}),
        .valueMicros = json.Get<std::int64_t>("valueMicros", 0),
        .currencyCode = json.Get<std::string>("currencyCode", {}),
        .precisionType = json.Get("precisionType", 0),
        .errorCode = json.Get<std::string>("errorCode", {}),
        .message = json.Get<std::string>("message", {}),
    };
}
