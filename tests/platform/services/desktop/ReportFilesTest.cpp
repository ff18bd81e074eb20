// The desktop's report files: analytics.jsonl and crash.jsonl, line by line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "platform/services/desktop/JsonlAnalytics.h"
#include "platform/services/desktop/JsonlCrashReporter.h"
#include "services/CrashReport.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// 2026-03-01T09:30:00.250Z at the first reading, then one second later at each reading: every
// line shows which reading it took.
class TickingClock final : public IClock {
 public:
  DateTime UtcNow() const override {
    const DateTime start = *DateTime::FromParts(2026, 3, 1, 9, 30, 0, 2'500'000, DateTimeKind::Utc);
    // The count is raised after use, so the first reading adds 0 s and the fifth adds 4 s. The
    // 2'500'000 is in units of 100 ns, which gives the .250 in the expected lines.
    return start.AddSeconds(readings_++);
  }
  // Counts as a reading too, so a caller that asked for both times would move the clock by two
  // seconds.
  DateTime Now() const override { return UtcNow(); }

 private:
  // Mutable because the clock's reading methods are const, yet each reading has to move the count.
  mutable int readings_ = 0;
};

class ReportFilesTest : public ::testing::Test {
 protected:
  ReportFilesTest() {
    dir = fs::temp_directory_path() /
          ("woffin-reports-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Removed but not created again: the writers have to make the folder themselves.
    fs::remove_all(dir);
  }
  ~ReportFilesTest() override { fs::remove_all(dir); }

  // A file that can't be opened gives an empty list, not an error, so a missing report shows up as
  // a wrong line count.
  static std::vector<std::string> ReadLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  fs::path dir;  // under a folder that does not exist yet
  TickingClock clock;
  // Declared after the clock it refers to, so it is set up later and taken down earlier.
  ScopedClock time{clock};
};

TEST_F(ReportFilesTest, AnalyticsLinesCarryTimeEventAndOrderedParametersWithNulls) {
  {
    // The writer lives in a block of its own so that its file is closed before the lines are read.
    // The folder is two levels deep, and neither level exists yet.
    JsonlAnalytics analytics(dir / "data");
    // Parameters are written as an array of pairs, which keeps their order; one without a text
    // stays in the list as null.
    analytics.LogEvent("level_tracking", {AnalyticsParameter::Text("tracking_type", "start"),
                                          AnalyticsParameter::Text("tracking_lv_current", "12"),
                                          AnalyticsParameter::Text("tracking_lv_bonus", std::nullopt)});
    analytics.LogEvent("Daily_Ads_Revenue",
                       {AnalyticsParameter::Number("revenue", 0.0125), AnalyticsParameter::Text("currency", "USD")});
    analytics.LogEvent("InterstitialAdShowFailedEvent");
    // An explicit empty list gives the same [] as the call above that leaves the list out.
    analytics.LogEvent("quote \"and\" slash \\", {});
    // Takes a reading of its own like an event does, hence :04 on the fifth line.
    analytics.SetUserProperty("level_max", "12");
  }
  EXPECT_EQ(ReadLines(dir / "data" / "analytics.jsonl"),
            (std::vector<std::string>{
                R"({"time":"2026-03-01T09:30:00.250Z","event":"level_tracking","params":[["tracking_type","start"],["tracking_lv_current","12"],["tracking_lv_bonus",null]]})",
                R"({"time":"2026-03-01T09:30:01.250Z","event":"Daily_Ads_Revenue","params":[["revenue",0.0125],["currency","USD"]]})",
                R"({"time":"2026-03-01T09:30:02.250Z","event":"InterstitialAdShowFailedEvent","params":[]})",
                R"({"time":"2026-03-01T09:30:03.250Z","event":"quote \"and\" slash \\","params":[]})",
                R"({"time":"2026-03-01T09:30:04.250Z","user_property":"level_max","value":"12"})",
            }));
}

TEST_F(ReportFilesTest, ALaterRunAppendsToTheSameFile) {
  // Each writer is a temporary that ends with its statement, so the second one opens a file that
  // already has a line and must not truncate it.
  JsonlAnalytics(dir).LogEvent("first");
  JsonlAnalytics(dir).LogEvent("second");
  const auto lines = ReadLines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"first\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"second\""), std::string::npos);
}

TEST_F(ReportFilesTest, TheSystemClockWritesIsoUtcTimes) {
  SystemClock system;
  // Takes over from the fixture's ticking clock until the test ends. The real time isn't known
  // beforehand, so only its shape is matched: three decimals and a Z.
  ScopedClock real(system);
  JsonlAnalytics(dir).SetUserProperty("time_play", "1.5");
  const auto lines = ReadLines(dir / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(std::regex_search(lines[0], std::regex(R"re(^\{"time":"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z")re")))
      << lines[0];
}

TEST_F(ReportFilesTest, AnUnwritableFolderCostsOneWarningAndNeverThrows) {
  fs::create_directories(dir);
  // A regular file holds the name, so no folder can be made there and every write has to fail.
  std::ofstream(dir / "blocker") << "a file where the folder should be";
  // Set up before the writer, so the warning is caught whether it comes on opening or on the first
  // event.
  LogCapture capture;
  JsonlAnalytics analytics(dir / "blocker");
  EXPECT_NO_THROW(analytics.LogEvent("a"));
  EXPECT_NO_THROW(analytics.LogEvent("b"));
  int warnings = 0;
  // The comparison adds 1 or 0; two failed events must still give a total of one.
  for (const LogLine& line : capture.lines()) warnings += line.level == LogLevel::Warning;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ReportFilesTest, AnSdkExceptionIsReportedThenTheMessageNamingTheOperation) {
  JsonlCrashReporter reporter(dir);
  // GuardSdkCall is given no reporter, so this one has to be put in place as the current service
  // first.
  ScopedServices scope({.crashReporter = &reporter});
  bool after = false;
  GuardSdkCall("LoadInterstitial", [] { throw std::runtime_error("mediation not initialised"); });
  // An int carries no message and isn't a std::exception, so the report uses a fixed text under
  // the std::runtime_error name.
  GuardSdkCall("show open ad", [] { throw 42; });
  after = true;
  EXPECT_TRUE(after) << "the game goes on";
  // Each failed call leaves two lines, the exception and then the operation, and each line takes
  // its own reading: two calls cover seconds 00 to 03.
  EXPECT_EQ(ReadLines(dir / "crash.jsonl"),
            (std::vector<std::string>{
                R"({"time":"2026-03-01T09:30:00.250Z","exception":"std::runtime_error","message":"mediation not initialised"})",
                R"({"time":"2026-03-01T09:30:01.250Z","log":"Exeption occurred in LoadInterstitial"})",
                R"({"time":"2026-03-01T09:30:02.250Z","exception":"std::runtime_error","message":"an exception of unknown type"})",
                R"({"time":"2026-03-01T09:30:03.250Z","log":"Exeption occurred in show open ad"})",
            }));
}

TEST_F(ReportFilesTest, ACallThatDoesNotThrowReportsNothing) {
  JsonlCrashReporter reporter(dir);
  ScopedServices scope({.crashReporter = &reporter});
  int calls = 0;
  GuardSdkCall("LoadRewardedAd", [&] { ++calls; });
  EXPECT_EQ(calls, 1);
  // Opening the reporter alone makes no file; it would appear with the first line written.
  EXPECT_FALSE(fs::exists(dir / "crash.jsonl"));
}

}  // namespace
}  // namespace woffin
