/*
 * Reads the notification texts from JSON, keeping their order, because NotificationManager sends a
 * text's index along as the notification's custom data.
 */
#include "services/notifications/NotificationConfig.h"

#include "engine/core/Json.h"

NotificationConfig NotificationConfig::Load() {
    return NotificationConfig(Json::Load("config/notifications.json"));
}

NotificationConfig::NotificationConfig(const Json& table) {
    const Json& entries = table["notifications"];
    for (const Json& entry : entries.Items()) {
        _notiContents.push_back({.Tittle = entry["title"].As<std::string>(), .Des = entry["text"].As<std::string>()});
    }
    // NotificationManager draws an index from this list, which needs at least one entry.
    if (_notiContents.empty()) {
        entries.Fail("is empty");
    }
}
