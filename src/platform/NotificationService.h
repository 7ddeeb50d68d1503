#pragma once

#include "engine/core/Time.h"

#include <optional>
#include <string>

enum class NotificationPermission { NotRequested, Pending, Allowed, Denied, Blocked };

/// The operating system's local notifications.
class NotificationService {
public:
    enum class Importance { Low, Default, High };

    struct Channel {
        std::string id, name;
        Importance importance = Importance::Default;
        std::string description;
    };

    struct Notification {
        std::string title, text;
        std::string smallIcon, largeIcon; ///< empty for the app's own
        std::string intentData;
        Time::Date fireTime{};
        std::optional<double> repeatSeconds;
    };

    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const Channel& channel) = 0;
    /// `Permission` reads `Pending` from this call until the request has been answered.
    virtual void RequestPermission() = 0;
    virtual NotificationPermission Permission() const = 0;

    /// May throw.
    virtual void Post(const Notification& notification, const std::string& channelId) = 0;
    virtual void CancelAll() = 0;
    /// The intent data of the notification that opened the app, if one did.
    virtual std::optional<std::string> LastIntentData() const = 0;
};
