#pragma once

#include "foundation/core/Singleton.h"
#include "platform/NotificationService.h"

/// The operating system's local notifications, on the game's one channel.
class NotificationHelper final : public Singleton<NotificationHelper> {
public:
    using PermissionAnswer = Callback<void(NotificationPermission)>;

    /// Registers the channel, the first time, and asks for the permission.
    void Initialize(bool cancelPendingNotifications);
    void RequestPermision(PermissionAnswer completeMethod);
    bool IsPermissionGranted() const;

    void SendNotification(std::string title, std::string text, std::chrono::duration<double> timeDelayFromNow,
                          std::string smallIcon = {}, std::string largeIcon = {}, std::string customData = {},
                          std::optional<double> repeatSeconds = {});
    /// The custom data of the notification that opened the app, if one did.
    std::optional<std::string> AppWasOpenFromNotification() const;

private:
    static Routine IE_RequestPermission(PermissionAnswer completeMethod);

    bool _initialized = false;
};
