// The daily reminder: its channel, its fire time and repeat by the hour of the start, its text by
// the stored choice and the next start's choice, and the reminder left alone once the service
// confirms it. On the desktop the schedule is a private file a person can read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/Iso8601.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/services/desktop/FileNotifications.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/PersistedKeys.h"
#include "services/PushNotification.h"
#include "support/TempDirectory.h"

namespace woffin::testing {
namespace {

// Runs the reminder component against in-memory stores, headless services and a clock set by hand,
// then tries the desktop's file-backed notifications on their own in a temporary directory. A
// fixture test sets the time and adds the component with StartAt, steps the host with Run, and
// reads what reached the fake service and the preferences. Repeated starts within one test share
// those stores and services, so what one start leaves behind is what the next one finds.
class PushNotificationTest : public ::testing::Test {
 protected:
  PushNotificationTest() { Stores::Use(&preferences, &saveFile); }
  ~PushNotificationTest() override {
    // Takes the host down while the stores are still in place. Left to member destruction it would
    // go only after this body, when the stores have already been withdrawn.
    host.reset();
    Stores::Use(nullptr, nullptr);
  }
  // One start of the component at local time `now`.
  void StartAt(const DateTime& now) {
    // Stands in for a relaunch: only the time and the component are new, while the stored choice
    // and the pending reminders stay.
    clock.SetUtcNow(now);
    BuildScope scope(host->engine());
    GameObject::Create("PushNotification").AddComponent<PushNotification>();
  }
  void Run() { host->Step(); }

  ManualClock clock;
  // Must be declared after the clock it refers to: members are built from top to bottom and
  // destroyed in reverse, so the clock outlives its use.
  ScopedClock inPlace{clock};
  HeadlessServices services;
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>();
};

DateTime At(int hour, int minute, int second = 0) { return *DateTime::FromParts(2027, 3, 10, hour, minute, second); }

TEST_F(PushNotificationTest, TheFireTimeAndRepeatFollowTheHourOfTheStart) {
  struct Case {
    const char* name;
    DateTime start;
    DateTime fire;
    bool repeats;
  };
  const Case cases[] = {
      {"after 20:00", At(21, 30), *DateTime::FromParts(2027, 3, 11, 20, 0, 0), false},
      {"in the morning", At(9, 0), *DateTime::FromParts(2027, 3, 11, 5, 0, 0), true},
      {"at 20:00:00 exactly", At(20, 0), *DateTime::FromParts(2027, 3, 11, 16, 0, 0), true},
      {"a second after 20:00", At(20, 0, 1), *DateTime::FromParts(2027, 3, 11, 20, 0, 0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A start up to and including 20:00:00 is reminded 20 hours later and then every 20 hours:
    // 09:00 gives 05:00 the next day, 20:00 gives 16:00. One second later the rule changes to
    // 20:00 the next day, once.
    const LocalNotification n = PushNotification::ScheduleFor(c.start);
    EXPECT_EQ(ToIso8601(n.fireTime), ToIso8601(c.fire));
    EXPECT_EQ(n.repeatInterval.has_value(), c.repeats);
    // The interval is empty for a reminder that does not repeat, so it may be read only in this
    // case.
    if (c.repeats) {
      EXPECT_EQ(n.repeatInterval->ticks(), TimeSpan::FromHours(20).ticks());
    }
  }
}

TEST_F(PushNotificationTest, AStartRegistersTheChannelAndLeavesOneReminderWithTheStoredText) {
  StartAt(At(9, 0));
  Run();
  ASSERT_EQ(services.notifications.channels.size(), 1u);
  const NotificationChannel& channel = services.notifications.channels[0];
  EXPECT_EQ(channel.id, "channel_id");
  EXPECT_EQ(channel.name, "Notifications Channel");
  EXPECT_EQ(channel.importance, NotificationImportance::Default);
  EXPECT_EQ(channel.description, "Reminder notifications");
  // Confirmed as scheduled: everything pending cancelled and the reminder sent again, alone.
  EXPECT_EQ(services.notifications.cancelAllCalls, 1);
  ASSERT_EQ(services.notifications.pending.size(), 1u);
  const auto& pending = services.notifications.pending[0];
  EXPECT_EQ(pending.channelId, "channel_id");
  EXPECT_EQ(pending.notification.title, "Woffin");
  EXPECT_EQ(pending.notification.smallIcon, "icon");
  EXPECT_EQ(pending.notification.largeIcon, "logo");
  // A first start has stored 0: the third text.
  EXPECT_EQ(pending.notification.text, PushNotification::kText3);
}

TEST_F(PushNotificationTest, WithoutAConfirmationEarlierRemindersStayBesideTheNewOne) {
  // With this status for a new reminder the component does not cancel and send again, so the 09:00
  // reminder is still pending when the 10:00 start adds its own.
  services.notifications.statusOfNew = NotificationStatus::Unknown;
  StartAt(At(9, 0));
  Run();
  StartAt(At(10, 0));
  Run();
  EXPECT_EQ(services.notifications.cancelAllCalls, 0);
  EXPECT_EQ(services.notifications.pending.size(), 2u);
}

TEST_F(PushNotificationTest, TheStoredChoiceGivesTheTextAndTheNextChoiceIsDrawnOneHalfOneQuarterOneQuarter) {
  // Only 1 and 2 have a text of their own; 0, 3 and a value outside the drawn range such as 7
  // share the third.
  const std::pair<int, std::string_view> texts[] = {
      {0, PushNotification::kText3}, {1, PushNotification::kText1}, {2, PushNotification::kText2},
      {3, PushNotification::kText3}, {7, PushNotification::kText3}};
  for (const auto& [stored, text] : texts) EXPECT_EQ(PushNotification::TextFor(stored), text) << stored;

  int counts[4] = {0, 0, 0, 0};
  // The component draws from the shared generator, so a fixed seed gives the same counts on every
  // run.
  Random::Shared().Seed(99);
  constexpr int kStarts = 2000;
  for (int i = 0; i < kStarts; ++i) {
    services.notifications.pending.clear();
    StartAt(At(9, 0));
    Run();
    // The default 0 lies outside the drawn range 1 to 3, so a start that stored no choice fails
    // the next check. The two asserts also keep the index within counts.
    const int next = preferences.GetInt(keys::text, 0);
    ASSERT_GE(next, 1);
    ASSERT_LE(next, 3);
    ++counts[next];
  }
  // Of 2000 starts about 1000 should draw 1 and about 500 each 2 and 3, with 100 allowed either
  // way.
  EXPECT_NEAR(counts[1], kStarts / 2, kStarts / 20);
  EXPECT_NEAR(counts[2], kStarts / 4, kStarts / 20);
  EXPECT_NEAR(counts[3], kStarts / 4, kStarts / 20);
  // The shared generator outlives this test, so it is left on a fixed seed and not wherever 2000
  // starts brought it.
  Random::Shared().Seed(12345);
}

// ---- the desktop's schedule file

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileNotifications, TheScheduleIsAPrivateFileThatAPersonCanReadAndAStartReadsBack) {
  TempDirectory dir;
  ManualClock clock(*DateTime::FromParts(2027, 3, 10, 9, 0, 0));
  ScopedClock inPlace(clock);
  {
    // The inner block ends this object before the file is examined, so the object created further
    // down can know the reminder only from disk.
    FileNotifications notifications(dir.path());
    notifications.RegisterNotificationChannel({"channel_id", "Notifications Channel", NotificationImportance::Default,
                                               "Reminder notifications"});
    LocalNotification n = PushNotification::ScheduleFor(DateTime::Now());
    n.title = "Woffin";
    n.text = std::string(PushNotification::kText1);
    const int id = notifications.SendNotification(n, "channel_id");
    EXPECT_EQ(notifications.CheckScheduledNotificationStatus(id), NotificationStatus::Scheduled);
  }
  const auto path = dir.path() / "notifications.json";
  // The mask drops the set-id and sticky bits; what remains must be read and write for the owner
  // and nothing for group or others.
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const std::string text = ReadAll(path);
  // The clock stands at 09:00, so the reminder fires at 05:00 the next day, and its 20-hour repeat
  // is written as 20 × 3600 = 72000 seconds.
  for (const std::string& expected : {std::string(R"("channel": "channel_id")"), std::string(R"("title": "Woffin")"),
                                     std::string(PushNotification::kText1), std::string(R"("fireTime": "2027-03-11T05:00:00)"),
                                     std::string(R"("repeatEverySeconds": 72000)")})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

  // The next start finds the reminder pending, as a device keeps it, and can cancel it.
  FileNotifications again(dir.path());
  // 1 is the id expected for the first reminder sent in a fresh directory; it has to survive the
  // reload for a later start to ask about it.
  EXPECT_EQ(again.CheckScheduledNotificationStatus(1), NotificationStatus::Scheduled);
  again.CancelAllNotifications();
  // Read while the object is still alive: cancelling must rewrite the file at once, not when the
  // object is destroyed.
  EXPECT_EQ(ReadAll(path).find("Woffin"), std::string::npos);
}

TEST(FileNotifications, ALinkAtTheFilesNameIsMovedAsideAndNotFollowed) {
  TempDirectory dir;
  const auto target = dir.path() / "elsewhere.txt";
  { std::ofstream(target) << "keep me"; }
  std::filesystem::create_symlink(target, dir.path() / "notifications.json");
  FileNotifications notifications(dir.path());
  // Registering a channel is enough to make the schedule be written. The checks below show that
  // the write left the link's target as it was and put a file of its own under the name.
  notifications.RegisterNotificationChannel({"channel_id", "n", NotificationImportance::Default, "d"});
  EXPECT_EQ(ReadAll(target), "keep me");
  EXPECT_FALSE(std::filesystem::is_symlink(dir.path() / "notifications.json"));
  EXPECT_NE(ReadAll(dir.path() / "notifications.json").find("channel_id"), std::string::npos);
}

}  // namespace
}  // namespace woffin::testing
