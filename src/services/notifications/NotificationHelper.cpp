/*
 * Wraps the platform's NotificationService: channel registration, the permission request, posting
 * and the data of an opening notification. Initialize should come before the first
 * SendNotification, since posts name the channel that it registers. The permission answer is found
 * by polling in a routine, not by a callback from the service.
 */
#include "services/notifications/NotificationHelper.h"

#include "platform/Platform.h"

namespace {

constexpr char kChannelId[] = "channel_id";

NotificationService& Service() {
    return Platform::Get<NotificationService>();
}

}

void NotificationHelper::Initialize(bool cancelPendingNotifications) {
    // The exchange returns the old flag, so the channel is registered on the first call, while
    // cancelling and the permission request happen again on later ones.
    if (!std::exchange(_initialized, true)) {
        Service().RegisterChannel({.id = kChannelId,
                                   .name = "Default Channel",
                                   .importance = NotificationService::Importance::High,
                                   .description = "Generic notifications"});
    }
    if (cancelPendingNotifications) {
        Service().CancelAll();
    }
    RequestPermision({});
}

void NotificationHelper::RequestPermision(PermissionAnswer completeMethod) {
    StartRoutine(IE_RequestPermission(std::move(completeMethod)));
}

// The callback is taken by value so that it lives in the routine while it waits. It gets whichever
// answer ends the Pending state, a refusal included.
Routine NotificationHelper::IE_RequestPermission(PermissionAnswer completeMethod) {
    Service().RequestPermission();
    co_await Until([] { return Service().Permission() != NotificationPermission::Pending; });
    completeMethod(Service().Permission());
}

bool NotificationHelper::IsPermissionGranted() const {
    return Service().Permission() == NotificationPermission::Allowed;
}

void NotificationHelper::SendNotification(std::string title, std::string text,
                                          std::chrono::duration<double> timeDelayFromNow, std::string smallIcon,
                                          std::string largeIcon, std::string customData,
                                          std::optional<double> repeatSeconds) {
    // The service wants a moment, not a delay, so the delay is added to the current time here.
    Service().Post({.title = std::move(title),
                    .text = std::move(text),
                    .smallIcon = std::move(smallIcon),
                    .largeIcon = std::move(largeIcon),
                    .intentData = std::move(customData),
                    .fireTime = Time::Now() + timeDelayFromNow,
                    .repeatSeconds = repeatSeconds},
                   kChannelId);
}

std::optional<std::string> NotificationHelper::AppWasOpenFromNotification() const {
    return Service().LastIntentData();
}
