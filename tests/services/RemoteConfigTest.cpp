// The remote configuration reader: its start-up sequence, its log lines, which values it takes
// and when.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/services/headless/HeadlessServices.h"
#include "services/RemoteConfig.h"

namespace woffin {
namespace {

// A snapshot of the seven static fields of RemoteConfig, so that one comparison covers them all.
// Current, kDefaults and the expected lists fill it by position, so the member order here must
// match theirs: two swapped integers would still compile.
struct Values {
  int levelStartAds, enableAdsv2_4, timetoShowAds;
  bool enableNoInternet;
  int doubleShowAds;
  bool enableShowDoubleAd;
  int numberLVShowCollapse;
  bool operator==(const Values&) const = default;
};

// Copies the static fields at the moment of the call; the result does not follow later changes, so
// each check calls it again.
Values Current() {
  return {RemoteConfig::levelStartAds,        RemoteConfig::enableAdsv2_4, RemoteConfig::timetoShowAds,
          RemoteConfig::enableNoInternet,     RemoteConfig::doubleShowAds, RemoteConfig::enableShowDoubleAd,
          RemoteConfig::numberLVShowCollapse};
}

// What the fields hold after RestoreDefaults, in the member order of Values. The same numbers are
// spelled out in the registered defaults and in the "defaults stay in force" line expected further
// down, so a changed default has to be changed in all three places.
constexpr Values kDefaults{2, 1, 40, true, 30, false, 3};

// GoogleTest finds this by argument-dependent lookup when a comparison fails, so it must stay in
// the namespace of Values. Booleans print as 1 and 0: kDefaults reads 2,1,40,1,30,0,3.
void PrintTo(const Values& v, std::ostream* os) {
  *os << v.levelStartAds << "," << v.enableAdsv2_4 << "," << v.timetoShowAds << "," << v.enableNoInternet << ","
      << v.doubleShowAds << "," << v.enableShowDoubleAd << "," << v.numberLVShowCollapse;
}

class RemoteConfigTest : public ::testing::Test {
 protected:
  // The fields are static and outlive a test. Restoring them before the test drops what earlier
  // ones left behind, and restoring them afterwards keeps this test's values from reaching the
  // next.
  RemoteConfigTest() { RemoteConfig::RestoreDefaults(); }
  ~RemoteConfigTest() override { RemoteConfig::RestoreDefaults(); }

  // The reader starts with its first frame.
  RemoteConfig& StartReader() {
    // The reference is good only while the game object lives; a test that destroys the object must
    // not use it afterwards.
    RemoteConfig& reader = GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
    host.Step();
    return reader;
  }
  // Enough frames for the whole chain of dependencies, defaults, fetch and activation when
  // completions are not held. Tests that set holdCompletions release each one with CompleteNext
  // instead.
  void Settle() { host.StepFrames(10); }
  // Every value differs from its default.
  void ServeAll() {
    // Because no served value equals its default, a field that the reader forgot to take shows up
    // in the comparison. In the order of Values they read 5, 0, 90, false, 75, true, 0.
    services.remoteConfig.SetServerValue("levelStartAds", 5);
    services.remoteConfig.SetServerValue("enableAdsv2_4", 0);
    services.remoteConfig.SetServerValue("timetoShowAds", 90);
    services.remoteConfig.SetServerValue("enableNoInternet", false);
    services.remoteConfig.SetServerValue("doubleShowAds", 75);
    services.remoteConfig.SetServerValue("enableShowDoubleAd", true);
    services.remoteConfig.SetServerValue("numberLVShowCollapse", 0);
  }
  // Keeps the text of the captured lines in order and drops their levels; a test that cares about
  // the level goes to the capture itself.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (const LogLine& line : capture.lines()) out.push_back(line.text);
    return out;
  }
  // Matches a whole line, unlike capture.Contains, which the tests below give fragments.
  bool Logged(const std::string& text) const {
    // Lines returns a new vector at each call, so the copy is named: begin and end have to come
    // from the same one.
    const auto lines = Lines();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }

  // Members are built in this order and destroyed in reverse, so the host exists before the
  // services and the capture and outlives both.
  HeadlessHost host;
  HeadlessServices services;
  LogCapture capture;
};

TEST_F(RemoteConfigTest, ASuccessfulFetchPutsTheServedValuesInForce) {
  ServeAll();
  StartReader();
  Settle();
  EXPECT_EQ(Current(), (Values{5, 0, 90, false, 75, true, 0}));
  // Comparing the full list also proves that no warning or other line came in between, which a
  // search for single lines would miss.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "RemoteConfig configured and ready!",
                         "Fetch completed successfully!",
                         "Remote data loaded and ready (last fetch time 2026-01-01T00:00:00.000Z).",
                         "Remote config values in force: levelStartAds=5, enableAdsv2_4=0, timetoShowAds=90, "
                         "enableNoInternet=false, doubleShowAds=75, enableShowDoubleAd=true, numberLVShowCollapse=0",
                     }));
  EXPECT_EQ(services.remoteConfig.calls(),
            (std::vector<std::string>{"CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"}));
  // An expiration of zero seconds accepts no cached result. The single entry also shows that only
  // one fetch was made.
  EXPECT_EQ(services.remoteConfig.fetchExpirations(), std::vector<std::chrono::seconds>{std::chrono::seconds(0)})
      << "always from the server";
}

TEST_F(RemoteConfigTest, DefaultsAreRegisteredInOrderFromTheCurrentFields) {
  // Set before the reader starts, since the defaults are registered during start-up. The 55 must
  // then turn up in the registered map in place of the usual 40.
  RemoteConfig::timetoShowAds = 55;  // the map is built from the fields, not from constants
  StartReader();
  Settle();
  // The explicit std::int64_t makes the numbers 64-bit integer entries, while the bare true and
  // false are boolean ones.
  const RemoteConfigDefaults expected{
      {"levelStartAds", std::int64_t{2}},  {"enableAdsv2_4", std::int64_t{1}},
      {"timetoShowAds", std::int64_t{55}}, {"enableNoInternet", true},
      {"doubleShowAds", std::int64_t{30}}, {"enableShowDoubleAd", false},
      {"numberLVShowCollapse", std::int64_t{3}},
  };
  EXPECT_EQ(services.remoteConfig.registeredDefaults(), expected);
}

TEST_F(RemoteConfigTest, KeysTheServerDoesNotDefineKeepTheirRegisteredDefaults) {
  services.remoteConfig.SetServerValue("timetoShowAds", 25);
  services.remoteConfig.SetServerValue("enableShowDoubleAd", true);
  StartReader();
  Settle();
  // Starts from the defaults and changes just the two served keys, so the other five must come
  // through the fetch and the activation unchanged.
  Values expected = kDefaults;
  expected.timetoShowAds = 25;
  expected.enableShowDoubleAd = true;
  EXPECT_EQ(Current(), expected);
}

TEST_F(RemoteConfigTest, ValuesChangeOnlyOnceTheFetchedValuesAreActivated) {
  ServeAll();
  // Must be set before the reader starts; otherwise the continuations would run without being
  // released and there would be no steps to look between.
  services.remoteConfig.holdCompletions = true;
  StartReader();
  // Dependencies, defaults, fetch: each continuation runs only when released.
  for (int step = 0; step < 3; ++step) {
    // An assertion and not an expectation: with nothing left to release, the checks after it would
    // be looking at the wrong step.
    ASSERT_TRUE(services.remoteConfig.CompleteNext()) << "step " << step;
    EXPECT_EQ(Current(), kDefaults) << "after step " << step;
  }
  EXPECT_TRUE(Logged("Fetch completed successfully!"));
  // The third release ran the fetch's continuation, which logged its success and asked for the
  // activation. That request is the one completion pending, and the fields still hold their
  // defaults.
  ASSERT_EQ(services.remoteConfig.pendingCompletions(), 1u) << "activation requested, not yet done";
  EXPECT_EQ(Current(), kDefaults);
  // The fourth release completes the activation, and only now are the fields written.
  ASSERT_TRUE(services.remoteConfig.CompleteNext());
  EXPECT_EQ(Current(), (Values{5, 0, 90, false, 75, true, 0}));
}

TEST_F(RemoteConfigTest, IntegersAreNarrowedToTheirLow32BitsAndANarrowedOrNegativeOneIsLogged) {
  struct Case {
    std::int64_t served;
    int expected;
    std::string warning;  // after "remote config: \"<key>\" = <served>"; none when empty
  };
  // The conversion keeps the low 32 bits and reads them as a signed number: 4294967298 is 2^32 + 2
  // and gives 2, while 2147483648 has only the top bit of the 32 set and gives -2147483648. A
  // value that does not fit gets that warning alone, even when the result is negative, as with
  // 4294967295 giving -1; " is negative" is for values that fit, such as -3.
  const Case cases[] = {
      {7, 7, ""},
      {2147483647LL, 2147483647, ""},                                                    // 2^31 - 1
      {-3, -3, " is negative"},
      {4294967298LL, 2, " does not fit 32 bits; its low 32 bits, 2, are used"},            // 2^32 + 2
      {4294967295LL, -1, " does not fit 32 bits; its low 32 bits, -1, are used"},          // all 32 low bits set
      {2147483648LL, -2147483647 - 1, " does not fit 32 bits; its low 32 bits, -2147483648, are used"},  // 2^31
      {-4294967296LL, 0, " does not fit 32 bits; its low 32 bits, 0, are used"},           // -2^32
      {1099511627781LL, 5, " does not fit 32 bits; its low 32 bits, 5, are used"},         // 2^40 + 5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.served);
    // The fields and the fixture's capture both carry over from the previous case, so both are
    // cleared before the next reader starts.
    RemoteConfig::RestoreDefaults();
    capture.Clear();
    // Each case has a host and services of its own, so no served value or fetch state from the
    // previous one remains. The fixture's pair still exists, but the reader works with the pair
    // built last.
    HeadlessHost run;
    HeadlessServices fresh;
    // Two integer keys get the same number, to show that the rule does not hang on one key. The
    // other five stay unserved and must cause no warning.
    fresh.remoteConfig.SetServerValue("levelStartAds", c.served);
    fresh.remoteConfig.SetServerValue("numberLVShowCollapse", c.served);
    GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
    run.StepFrames(10);
    EXPECT_EQ(RemoteConfig::levelStartAds, c.expected);
    EXPECT_EQ(RemoteConfig::numberLVShowCollapse, c.expected);
    // Only warnings are gathered, since the ordinary start-up lines are logged in every case.
    std::vector<std::string> warnings;
    for (const LogLine& line : capture.lines())
      if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    // Built in the order the keys are read. A served -3 gives two lines, the first being: remote
    // config: "levelStartAds" = -3 is negative. A case with an empty warning expects none.
    std::vector<std::string> expected;
    if (!c.warning.empty())
      for (const char* key : {"levelStartAds", "numberLVShowCollapse"})
        expected.push_back("remote config: \"" + std::string(key) + "\" = " + std::to_string(c.served) + c.warning);
    EXPECT_EQ(warnings, expected) << "one warning for each key, and none for the values that are not served";
  }
}

TEST_F(RemoteConfigTest, AServedValueOfTheWrongKindCountsAsUndefined) {
  // Text that does not parse as the field's kind leaves the default, here 2 and true, and logs a
  // warning quoting the text. The "12" does parse and replaces 40.
  services.remoteConfig.SetServerValue("levelStartAds", std::string("five"));
  services.remoteConfig.SetServerValue("enableNoInternet", std::string("maybe"));
  services.remoteConfig.SetServerValue("timetoShowAds", std::string("12"));  // text of a number is a number
  StartReader();
  Settle();
  Values expected = kDefaults;
  expected.timetoShowAds = 12;
  EXPECT_EQ(Current(), expected);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"levelStartAds\" = \"five\" is not an integer"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "\"enableNoInternet\" = \"maybe\" is not a boolean"));
}

TEST_F(RemoteConfigTest, EveryFailureOnlyLogsAndNoValueIsTaken) {
  // One way for the fetch to end, and the lines it must log between the ready line and the closing
  // line about the defaults.
  struct Case {
    const char* name;
    HeadlessRemoteConfig::FetchScript fetch;
    std::vector<std::string> lines;  // after "RemoteConfig configured and ready!"
  };
  // 1,767,225,600 seconds after the epoch is midnight UTC on 2026-01-01; the further 3,600 make it
  // one o'clock, the time the throttled case expects in its log line.
  const DateTime throttledUntil = DateTime::UnixEpoch().AddTicks(1'767'229'200 * TicksPerSecond);  // 2026-01-01 01:00
  // The task's outcome selects the first line, and the fetch status with its failure reason
  // selects the second, if there is one. The last case shows that a completed task is not enough:
  // its status is still Failure, so nothing is activated.
  const Case cases[] = {
      {"offline",
       {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, {}},
       {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
      {"throttled",
       {TaskOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Throttled, throttledUntil},
       {"Fetch encountered an error.", "Fetch throttled until 2026-01-01T01:00:00.000Z"}},
      {"cancelled and still pending",
       {TaskOutcome::Canceled, LastFetchStatus::Pending, FetchFailureReason::Unknown, {}},
       {"Fetch canceled.", "Latest Fetch call still pending."}},
      {"completed but failed for no known reason",
       {TaskOutcome::Completed, LastFetchStatus::Failure, FetchFailureReason::Unknown, {}},
       {"Fetch completed successfully!"}},
  };
  for (const Case& c : cases) {
    RemoteConfig::RestoreDefaults();
    HeadlessHost run;
    HeadlessServices fresh;
    // A capture for each case, so that the list compared below holds the lines of this run alone.
    LogCapture lines;
    // A value the server offers but the failed fetch must not deliver: a 9 in levelStartAds would
    // mean it was activated after all.
    fresh.remoteConfig.SetServerValue("levelStartAds", 9);
    // Values an earlier run activated must not be read either.
    fresh.remoteConfig.SetActivatedEarlier({{"timetoShowAds", "99"}, {"enableNoInternet", "false"}});
    // The script has to be in place before the reader is created, because the fetch goes out while
    // the frames below run.
    fresh.remoteConfig.fetch = c.fetch;
    GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
    run.StepFrames(10);

    EXPECT_EQ(Current(), kDefaults) << c.name;
    // Every case opens with the ready line and closes with the defaults line; the case's own lines
    // go in between.
    std::vector<std::string> expected{"RemoteConfig configured and ready!"};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    expected.push_back("Remote config defaults stay in force: levelStartAds=2, enableAdsv2_4=1, timetoShowAds=40, "
                       "enableNoInternet=true, doubleShowAds=30, enableShowDoubleAd=false, numberLVShowCollapse=3");
    std::vector<std::string> seen;
    for (const LogLine& line : lines.lines()) seen.push_back(line.text);
    EXPECT_EQ(seen, expected) << c.name;
    // begin and end come from separate calls to calls(), so that method has to hand out the same
    // list both times and not a copy.
    EXPECT_EQ(std::count(fresh.remoteConfig.calls().begin(), fresh.remoteConfig.calls().end(), "Activate"), 0)
        << c.name;
    EXPECT_EQ(std::count(fresh.remoteConfig.calls().begin(), fresh.remoteConfig.calls().end(), "Fetch"), 1)
        << c.name << ": no retry";
  }
}

TEST_F(RemoteConfigTest, UnavailableDependenciesLogAnErrorNamingTheStatusAndStop) {
  ServeAll();
  // Set before the start, as the dependency check is the first thing the reader asks for.
  services.remoteConfig.dependencyStatus = DependencyStatus::UnavailableUpdaterequired;
  RemoteConfig& reader = StartReader();
  Settle();
  EXPECT_EQ(reader.dependencyStatus, DependencyStatus::UnavailableUpdaterequired);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "UnavailableUpdaterequired"));
  // The check is the only call made: no defaults are registered and nothing is fetched, so the
  // served values cannot arrive.
  EXPECT_EQ(services.remoteConfig.calls(), std::vector<std::string>{"CheckAndFixDependencies"});
  EXPECT_EQ(Current(), kDefaults);
}

TEST_F(RemoteConfigTest, DependencyStatusStartsUnavailable) {
  services.remoteConfig.holdCompletions = true;
  // With completions held, the first frame has started the dependency check but its result has not
  // been delivered, so the field still shows its initial value.
  RemoteConfig& reader = StartReader();
  EXPECT_EQ(reader.dependencyStatus, DependencyStatus::UnavailableOther);
  // One release delivers the check's result. The rest of the chain is left unfinished, as this
  // test needs no more of it.
  services.remoteConfig.CompleteNext();
  EXPECT_EQ(reader.dependencyStatus, DependencyStatus::Available);
}

TEST_F(RemoteConfigTest, AReaderUnloadedWhileTheServiceWorksStillDeliversTheValues) {
  ServeAll();
  services.remoteConfig.holdCompletions = true;
  RemoteConfig& reader = StartReader();
  services.remoteConfig.CompleteNext();  // dependencies
  services.remoteConfig.CompleteNext();  // defaults; the fetch is now out
  // The frame that follows lets the destruction take effect, so the remaining continuations run
  // without the component. From here on the reader reference must not be used.
  Destroy(&reader.gameObject());
  host.Step();
  // Each release may queue the next request, so the loop goes on until CompleteNext returns false,
  // meaning that nothing is pending.
  while (services.remoteConfig.CompleteNext()) {
  }
  // The values can still arrive because the fields are static and belong to no single reader.
  EXPECT_EQ(Current(), (Values{5, 0, 90, false, 75, true, 0}));
}

TEST_F(RemoteConfigTest, ShowKeysListsEveryKeyThenThoseOfTheLevelPrefix) {
  services.remoteConfig.SetServerValue("config_level_s1", 4);
  services.remoteConfig.SetServerValue("other", 1);
  StartReader();
  Settle();
  // Drops the start-up lines, so that what is captured from here on comes from ShowKeys alone.
  capture.Clear();
  RemoteConfig::ShowKeys();
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  const auto header = std::find(lines.begin(), lines.end(), "GetKeysByPrefix \"config_level_s\":");
  // Must stop the test on failure: header + 1 below is not valid when the header was not found.
  ASSERT_NE(header, lines.end());
  // The header splits the log in two: the lines before it list every key, those after it only the
  // keys with the prefix.
  const std::vector<std::string> all(lines.begin(), header);
  const std::vector<std::string> prefixed(header + 1, lines.end());
  EXPECT_EQ(all.size(), 9u) << "seven defaults and two served keys";
  EXPECT_NE(std::find(all.begin(), all.end(), "other"), all.end());
  EXPECT_EQ(prefixed, std::vector<std::string>{"config_level_s1"});
  EXPECT_EQ(Current().levelStartAds, 2) << "no value is taken from listing";
}

}  // namespace
}  // namespace woffin
