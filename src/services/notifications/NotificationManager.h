#pragma once

#include "engine/scene/Component.h"
#include "services/notifications/NotificationConfig.h"

/// The daily reminders. No screen starts them yet.
class NotificationManager final : public Component {
public:
    explicit NotificationManager(NotificationConfig data) : _data(std::move(data)) {}

    /// One a day for the next 30 days, each within two hours of this hour.
    void ScheduleNotification();
    /// With a text drawn at random. A failure is logged.
    void SendNotification(Time::Date fireTime);
    /// Today's local midnight plus that many days and hours; the hours may be negative or above 23.
    static Time::Date GetFireTime(int delayDay, int hourTarget);

    /// Reports the notification that opened the app, if one did, once Firebase is ready.
    static Routine IE_WaitForLogEvent();

private:
    NotificationConfig _data;
};
