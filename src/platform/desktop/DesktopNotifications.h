#pragma once

#include "engine/core/System.h"
#include "platform/NotificationService.h"

/// Records what is asked of it and delivers nothing. The permission is always granted.
class DesktopNotifications final : public System, public NotificationService {
public:
    void RegisterChannel(const Channel& channel) override;
    void RequestPermission() override;
    NotificationPermission Permission() const override { return _permission; }

    void Post(const Notification& notification, const std::string& channelId) override;
    void CancelAll() override;
    std::optional<std::string> LastIntentData() const override { return std::nullopt; }

private:
    NotificationPermission _permission = NotificationPermission::NotRequested;
};
