/*
 * Checks the scheduled reminders by reading back the notifications.json that the game writes to
 * its host. Four re-engagement reminders are there from the start, and a bonus adds its own only
 * while it is waiting. Collecting, resuming and a direct call to the manager all renew the list,
 * and deployment settings can replace the built-in entries.
 */
#include "framework/core/Deployment.h"
#include "framework/core/Json.h"
#include "rewards/bonuses/BonusTimers.h"
#include "rewards/notifications/LocalNotificationManager.h"
#include "tests/rewards/BonusTest.h"

namespace Dervanto {
namespace {

class RemindersTest : public BonusTest {
 protected:
  // Steps once first, so that a change made just before is written by the time the file is read.
  nlohmann::json Scheduled() {
    Step();
    return ReadJsonObject(host.data, "notifications.json")->at("scheduled");
  }
  Names Identifiers() {
    Names identifiers;
    for (const auto& entry : Scheduled()) {
      // intentData is a string that itself holds JSON, so it needs a parse of its own.
      identifiers.push_back(ParseJsonObject(JsonTextAt(entry, "intentData"))->at("identifier"));
    }
    return identifiers;
  }
};

TEST_F(RemindersTest, EachBonusHasOneReminderWhichArrivesWhenItIsReady) {
  host.clock.localOffset = 5 * 3600 * kTicksPerSecond;
  Start();
  Names expected{"86000", "259200", "604800", "1209600"};
  EXPECT_EQ(Identifiers(), expected);

  StoreTimeFromNow(kNextDailyBonusTimeKey, 50'000);
  Tap("HourlyBonus");
  // The daily reminder is named 86400 although only 50,000 s remain: a built-in one carries its
  // bonus's whole interval.
  expected.insert(expected.end(), {"7200", "86400"});
  EXPECT_EQ(Identifiers(), expected);
  EXPECT_EQ(log.Count("schedule hourly bonus notification"), 1);
  const auto hourly = Scheduled()[4];
  EXPECT_EQ(hourly["intentData"], R"({ "type" : "HourlyBonus" , "identifier" : "7200" })");
  EXPECT_EQ(hourly["fireTime"], "2027-01-04T14:00:03Z");

  // Under 5 s remain, so the reminder is still out after 4 s and has arrived after 2 more.
  MoveClock(2 * kHour - 5);
  Wait(4);
  EXPECT_FALSE(log.Saw("recevied local android notif"));
  Wait(2);
  EXPECT_EQ(log.Count("recevied local android notif"), 1);

  Pause();
  MoveClock(kDay);
  Resume();
  EXPECT_EQ(Identifiers().size(), 4u) << "resuming schedules afresh, and both bonuses are ready";
}

TEST_F(RemindersTest, SettingsReplaceTheBuiltInRemindersAndBadOnesAreSkipped) {
  Start();
  StoreTimeFromNow(kNextHourlyBonusTimeKey, 90);
  StoreTimeFromNow(kNextDailyBonusTimeKey, 500);
  // Only the first entry is usable. The number 7 and the time "x" are each skipped with an error,
  // hence the count of 2 below.
  SetDeploymentSetting("local_notifications_reengagement",
                       R"([{"time": 60, "title": "Hi"}, 7, {"time": "x"}])");
  SetDeploymentSetting("local_notifications_hourly_bonus", R"({"message": "Ready"})");
  // This text is not valid JSON, so the daily bonus gets no reminder and 500 is absent from the
  // list.
  SetDeploymentSetting("local_notifications_daily_bonus", "[");
  LocalNotificationManager::ScheduleLocalNotifications();
  EXPECT_EQ(Identifiers(), (Names{"60", "90"}));
  EXPECT_EQ(Scheduled()[0]["title"], "Hi");
  EXPECT_EQ(Scheduled()[1]["text"], "Ready");
  EXPECT_EQ(log.Count("error local_notifications_reengagement json"), 2);
  EXPECT_TRUE(log.Saw("error ProcessRemoteConfigNotfication json"));
}

TEST_F(RemindersTest, AStartFromAReminderIsReportedOnce) {
  host.data.files["notifications.json"] = R"({"openedWith": {"type": "HourlyBonus", "identifier": "7200"}})";
  Start();
  Pause();
  Resume();
  EXPECT_EQ(log.Count("Startup From LocalNotification"), 1);
  EXPECT_NE(host.data.files["events.jsonl"].find(
                R"("contentId":"7200","contentType":"HourlyBonus","coldStartup":true)"),
            std::string::npos);
}

}  // namespace
}  // namespace Dervanto
