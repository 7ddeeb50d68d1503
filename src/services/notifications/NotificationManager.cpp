/*
 * Schedules a month of reminders with randomly drawn texts, and reports to analytics which text
 * brought the player back. The link between the two is the text's index, sent as custom data and
 * read again at the next start.
 */
#include "services/notifications/NotificationManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "services/LocalTime.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/notifications/NotificationHelper.h"
#include "services/remote_config/FirebaseManager.h"

#include <array>

namespace {

constexpr int kDaysAhead = 30;
/// Hours from the hour of scheduling, by the day's number modulo four.
constexpr std::array kHourShifts{-2, 1, -1, 2};

}

void NotificationManager::ScheduleNotification() {
    const int hour = LocalTime::Hour(Time::Now());
    // Scheduled at 22h, day 1 takes shift 1 and fires at 23h, day 2 takes -1 and fires at 21h, and
    // day 3 takes 2, which makes hour 24, the midnight that begins day 4.
    for (int day = 1; day <= kDaysAhead; ++day) {
        SendNotification(GetFireTime(day, hour + kHourShifts[static_cast<std::size_t>(day) % kHourShifts.size()]));
    }
}

Time::Date NotificationManager::GetFireTime(int delayDay, int hourTarget) {
    return LocalTime::Midnight(Time::Now()) + std::chrono::days(delayDay) + std::chrono::hours(hourTarget);
}

void NotificationManager::SendNotification(Time::Date fireTime) {
    // Caught for each notification, so one failure does not stop the remaining days of the loop.
    try {
        const std::size_t index = Random::Stream().Index(_data.NotiContents());
        const NotiContent& content = _data.NotiContents()[index];
        NotificationHelper::Instance->SendNotification(content.Tittle, content.Des, fireTime - Time::Now(), {}, {},
                                                       std::to_string(index));
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

Routine NotificationManager::IE_WaitForLogEvent() {
    const std::string notice = NotificationHelper::Instance->AppWasOpenFromNotification().value_or("");
    // Analytics events need Firebase, so the notice is held in the routine until then.
    co_await Until([] { return FirebaseManager::Instance->IsInitialized(); });
    if (!notice.empty()) {
        AnalyticsManager::Instance->LogEvent("open_by_notice", "notice", notice);
    }
}
