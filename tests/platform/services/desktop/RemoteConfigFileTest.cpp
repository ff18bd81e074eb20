// The desktop's remote-configuration "server" file: a readable file is a completed fetch stamped
// with the clock's time; no file, an offline run or a file that is not an object of values is a
// failed fetch that leaves the values and the fetch time alone.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/clock/Iso8601.h"
#include "platform/services/desktop/FileRemoteConfig.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using testing::TempDirectory;
using testing::WriteText;

TEST(RemoteConfigFileTest, AFetchReadsTheFileAndTakesItsTimeFromTheClock) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // the server file's text; nothing: no file given
    bool offline;
    TaskOutcome outcome;
    std::int64_t levelStartAds;  // once activated
    const char* fetchTime;
  };
  const Case cases[] = {
      {"served", R"({"levelStartAds": 7, "enableNoInternet": false})", false, TaskOutcome::Completed, 7,
       "2026-03-01T09:30:00.25Z"},
      {"offline", R"({"levelStartAds": 7})", true, TaskOutcome::Faulted, 0, "1970-01-01T00:00:00Z"},
      {"no file", std::nullopt, false, TaskOutcome::Faulted, 0, "1970-01-01T00:00:00Z"},
      {"not an object", "[7]", false, TaskOutcome::Faulted, 0, "1970-01-01T00:00:00Z"},
  };
  ManualClock clock(*DateTime::FromParts(2026, 3, 1, 9, 30, 0, 2'500'000, DateTimeKind::Utc));
  ScopedClock time(clock);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    std::optional<std::filesystem::path> server;
    if (c.file) {
      server = dir / "server.json";
      WriteText(*server, *c.file);
    }
    FileRemoteConfig config(server, c.offline);
    std::optional<TaskOutcome> outcome;
    config.FetchAsync(std::chrono::seconds(0), [&](TaskOutcome o) { outcome = o; });
    config.ActivateAsync([](bool) {});
    ASSERT_TRUE(outcome);
    EXPECT_EQ(*outcome, c.outcome);
    EXPECT_EQ(config.GetLong("levelStartAds"), c.levelStartAds);
    EXPECT_EQ(ToIso8601(config.info().fetchTime), c.fetchTime);
  }
}

}  // namespace
}  // namespace woffin
