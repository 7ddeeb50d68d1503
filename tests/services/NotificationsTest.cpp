/*
 * Runs the notification manager and helper against a recorder in place of the platform's
 * notification service, so what would reach the phone can be read from memory. A test boots the
 * services first and then calls Manager(), which installs the recorder on the booted platform
 * before handing out the manager. From there the manager posts into the recorder's list or reads
 * the last intent from it.
 */
#include "services/LocalTime.h"
#include "services/notifications/NotificationHelper.h"
#include "services/notifications/NotificationManager.h"
#include "tests/services/ServicesTest.h"

namespace {

using namespace std::chrono_literals;

struct NotificationRecorder final : Object, NotificationService {
    void RegisterChannel(const Channel&) override {}
    void RequestPermission() override {}
    NotificationPermission Permission() const override { return NotificationPermission::Allowed; }
    void Post(const Notification& notification, const std::string&) override { posted.push_back(notification); }
    void CancelAll() override {}
    std::optional<std::string> LastIntentData() const override { return "3"; }

    std::vector<Notification> posted;
};

class NotificationsTest : public ServicesTest {
protected:
    NotificationManager& Manager() {
        Platform::Install<NotificationService>(system);
        return NotificationHelper::Instance->GetEntity().Get<NotificationManager>();
    }

    NotificationRecorder system;
};

TEST_F(NotificationsTest, AMonthIsScheduledAroundThisHourAndRollsOverMidnight) {
    Boot({});
    const Time::Date today = LocalTime::Midnight(Time::Now()) + 24h;
    // One long frame moves the clock to 23:30 of the day that starts at `today`, so hours added to
    // the current one cross midnight.
    app->RunFrame((today + 23h + 30min - Time::Now()).count());
    Manager().ScheduleNotification();

    ASSERT_EQ(system.posted.size(), 30U);
    const NotificationConfig texts = NotificationConfig::Load();
    std::size_t day = 0;
    // Each due time is a further day plus an hour near 23: 24+24, 48+22, 72+25 and 96+21, which is
    // 23 shifted by +1, -1, +2 and -2.
    for (const std::chrono::hours due : {48h, 48h + 22h, 96h + 1h, 96h + 21h}) {
        const auto& posted = system.posted[day++];
        EXPECT_NEAR((posted.fireTime - today - due).count(), 0, 0.01);
        // The intent data is the index of the text used, so the title can be checked whichever
        // text was picked.
        EXPECT_EQ(posted.title, texts.NotiContents()[std::stoul(posted.intentData)].Tittle);
    }
}

TEST_F(NotificationsTest, TheOpeningNotificationIsReportedOnceFirebaseIsReady) {
    Boot({});
    Manager().StartRoutine(NotificationManager::IE_WaitForLogEvent());
    // Nothing may be logged yet: the routine has started, but the services have not had time to
    // get ready.
    EXPECT_TRUE(Events("open_by_notice").empty());
    RunSeconds(2);
    EXPECT_EQ(Events("open_by_notice").at(0).Dump(), R"({"notice":"3"})");
}

TEST_F(NotificationsTest, ThePermissionIsAnsweredWhenNoLongerPending) {
    Launch();
    std::vector<NotificationPermission> answers;
    NotificationHelper::Instance->RequestPermision({owner, [&](auto answer) { answers.push_back(answer); }});
    RunSeconds(1);
    EXPECT_EQ(answers, std::vector{NotificationPermission::Allowed});
    EXPECT_TRUE(NotificationHelper::Instance->IsPermissionGranted());
}

}
