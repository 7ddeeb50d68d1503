/*
 * Writes each notification call to the event log and schedules nothing. The one state it keeps is
 * the permission, which goes from pending to allowed after a request.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

void DesktopNotifications::RegisterChannel(const Channel& channel) {
    EventLog::Record("notifications", "register_channel", {{"id", channel.id}, {"name", channel.name}});
}

void DesktopNotifications::RequestPermission() {
    EventLog::Record("notifications", "request_permission");
    // Callers that poll Permission see Pending until the answer comes, and a repeated request
    // passes through Pending again.
    _permission = NotificationPermission::Pending;
    AnswerLater(*this, [this] { _permission = NotificationPermission::Allowed; });
}

// The fire time is logged as the raw tick count of its clock since the epoch, and a notification
// that does not repeat gets a null "repeat_seconds".
void DesktopNotifications::Post(const Notification& notification, const std::string& channelId) {
    EventLog::Record("notifications", "post",
                     {{"channel", channelId},
                      {"title", notification.title},
                      {"text", notification.text},
                      {"intent_data", notification.intentData},
                      {"fire_time", notification.fireTime.time_since_epoch().count()},
                      {"repeat_seconds", notification.repeatSeconds ? Json(*notification.repeatSeconds) : Json()}});
}

void DesktopNotifications::CancelAll() {
    EventLog::Record("notifications", "cancel_all");
}
