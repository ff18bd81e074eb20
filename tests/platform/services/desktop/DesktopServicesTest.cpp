// The desktop services as the binary starts them: the remote-config file "server", the offline
// switch, the report files in the data directory, and the link allow-list.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsAccount.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/services/desktop/DesktopServices.h"
#include "services/RemoteConfig.h"
#include "services/TrackingClass.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// Starts the desktop services on a temporary folder named after the running test and checks what
// they leave behind. In the remote-config tests a JSON text goes into a file, the services are
// started over it, a RemoteConfig component runs for a few frames, and the test then reads the
// static values and the captured log. Those values are shared by the whole process, so the fixture
// restores the defaults before and after each test. The remaining tests cover the report files,
// the links handed to the system's opener and network reachability.
class DesktopServicesTest : public ::testing::Test {
 protected:
  DesktopServicesTest() {
    dir = fs::temp_directory_path() /
          ("woffin-desktop-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // An earlier run that was killed never reached the destructor, so its files may still be here.
    fs::remove_all(dir);
    fs::create_directories(dir);
    RemoteConfig::RestoreDefaults();
  }
  ~DesktopServicesTest() override {
    RemoteConfig::RestoreDefaults();
    fs::remove_all(dir);
  }

  // Replaces the text of an earlier case. The stream is a temporary that closes at the end of its
  // statement, so the text is on disk before the path is returned.
  fs::path WriteServer(const std::string& text) {
    const fs::path file = dir / "remote.json";
    std::ofstream(file) << text;
    return file;
  }
  // Runs the reader on the given services until it is done.
  void RunReader(const ServiceOptions& options) {
    HeadlessHost host;
    auto services = StartServices(options);
    GameObject::Create("RemoteConfig").AddComponent<RemoteConfig>();
    host.StepFrames(10);
  }
  ServiceOptions Options(std::optional<fs::path> server, bool offline = false) {
    return {.dataDir = dir / "data", .remoteConfigFile = std::move(server), .offline = offline};
  }

  fs::path dir;
  // Lives as long as the fixture, so a test that loops over cases has to clear it, or a line from
  // an earlier case would satisfy a later check.
  LogCapture capture;
};

TEST_F(DesktopServicesTest, ServedFileValuesAreInForceAndALogLineNamesThem) {
  // Each key takes a different path: a plain integer, a boolean, an integer in quotes, one too
  // wide for 32 bits and one with a decimal point. The quoted "15" is accepted as 15, while 75.0
  // is refused although its value is whole.
  const fs::path file = WriteServer(R"({"levelStartAds": 6, "enableNoInternet": false, "timetoShowAds": "15",
                                        "numberLVShowCollapse": 4294967296, "doubleShowAds": 75.0})");
  RunReader(Options(file));
  EXPECT_EQ(RemoteConfig::levelStartAds, 6);
  EXPECT_EQ(RemoteConfig::timetoShowAds, 15);
  EXPECT_FALSE(RemoteConfig::enableNoInternet);
  EXPECT_EQ(RemoteConfig::numberLVShowCollapse, 0) << "2^32 keeps its low 32 bits";
  EXPECT_EQ(RemoteConfig::enableAdsv2_4, 1) << "not served: the default";
  EXPECT_EQ(RemoteConfig::doubleShowAds, 30) << "75.0 is not an integer: the default";
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Remote config values in force: levelStartAds=6, enableAdsv2_4=1, "
                                               "timetoShowAds=15, enableNoInternet=false"));
  // Both odd values are warned about, but they end differently: the wide one is still stored, cut
  // to 0, and the decimal one leaves the default of 30.
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote config: \"numberLVShowCollapse\" = 4294967296 does not fit"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote config: \"doubleShowAds\" = \"75.0\" is not an integer"));
}

// One bad value doesn't fail the fetch: it is skipped with a warning, and the other keys still
// count.
TEST_F(DesktopServicesTest, AServedValueThatIsNotPlainIsLeftOutNamingItsKey) {
  struct Case {
    const char* name;
    std::string text;
    std::string warning;  // after "remote config: <file>: "
    int levelStartAds;
  };
  // The column is that of the value, not of the key. In the first case the brace, the quoted key,
  // the colon and the space fill columns 1 to 11, so the list starts at 12; with the longer
  // levelStartAds the value starts at 19. An expected 2 is the default, and 6 is a served value
  // that was kept.
  const Case cases[] = {
      {"a list", R"({"unused": [1, 2], "levelStartAds": 6})", "line 1, column 12: \"unused\": wrong type, not a plain value; ignored", 6},
      {"an object", R"({"levelStartAds": {"value": 6}})", "line 1, column 19: \"levelStartAds\": wrong type, not a plain value; ignored", 2},
      {"null", R"({"levelStartAds": null})", "line 1, column 19: \"levelStartAds\": wrong type, not a plain value; ignored", 2},
      {"a number too large", R"({"levelStartAds": 1e400})", "line 1, column 19: \"levelStartAds\": out of range; ignored", 2},
      {"a repeated key", "{\"levelStartAds\": 6,\n \"levelStartAds\": 9}",
       "line 2, column 19: \"levelStartAds\": repeated, the first counts; ignored", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The static value outlives a case: the 6 from the first one must not be there when the next
    // expects the default.
    RemoteConfig::RestoreDefaults();
    capture.Clear();
    const fs::path file = WriteServer(c.text);
    RunReader(Options(file));
    EXPECT_EQ(RemoteConfig::levelStartAds, c.levelStartAds);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Fetch completed successfully!"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote config: " + file.string() + ": " + c.warning));
  }
}

TEST_F(DesktopServicesTest, WithoutAServerTheFetchFailsAndTheDefaultsStay) {
  const std::string file = (dir / "remote.json").string();
  struct Case {
    const char* name;
    bool withFile;
    std::string content;
    bool offline;
    std::string warning;  // the whole line; none expected when empty
  };
  // Sizes sit around the reader's limits. The padded table is 20 + 1048576 = 1048596 bytes, valid
  // JSON that is refused for its length alone. In the nested one the object is level 1 and the
  // first bracket, at column 7, is level 2, so the sixteenth, at column 22, opens level 17. The
  // long text has 66560 characters against a limit of 65536.
  const Case cases[] = {
      {"no file given", false, "", false, ""},
      {"offline with a file", true, R"({"levelStartAds": 6})", true, ""},
      {"file not JSON", true, "levelStartAds = 6", false,
       "remote config: " + file + ": line 1, column 1: 'l' where a value was expected"},
      {"a comma too many on line 2", true, "{\n  \"levelStartAds\": 6,\n}", false,
       "remote config: " + file + ": line 3, column 1: '}' where a member name in double quotes was expected"},
      {"JSON but not an object", true, "[6]", false,
       "remote config: " + file + ": line 1, column 1: the text is not a JSON object of keys to values"},
      {"JSON but not an object, after blank lines", true, "\n\n   6", false,
       "remote config: " + file + ": line 3, column 4: the text is not a JSON object of keys to values"},
      {"larger than a served table", true, R"({"levelStartAds": 6})" + std::string(1 << 20, ' '), false,
       "remote config: " + file + ": is " + std::to_string(20 + (1 << 20)) + " bytes, larger than the limit of 1048576"},
      {"nested too deep", true, R"({"a": [[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]], "levelStartAds": 6})", false,
       "remote config: " + file + ": line 1, column 22: nesting deeper than 16 levels"},
      {"a text too long", true, R"({"a": ")" + std::string(65 * 1024, 'x') + R"(", "levelStartAds": 6})", false,
       "remote config: " + file + ": line 1, column 65545: string longer than 65536 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RemoteConfig::RestoreDefaults();
    capture.Clear();
    // The file is written only for cases that use one. A case without a file passes no path at
    // all, so whatever lies in the folder isn't read.
    RunReader(Options(c.withFile ? std::optional(WriteServer(c.content)) : std::nullopt, c.offline));
    EXPECT_EQ(RemoteConfig::levelStartAds, 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Fetch encountered an error."));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Fetch failed for unknown reason"));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Remote config values in force"));
    // Warnings are compared as a complete list, because Contains would accept a partial match and
    // miss an extra line.
    std::vector<std::string> warnings;
    for (const LogLine& line : capture.lines())
      if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings, c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning});
  }
}

// A path that leads nowhere fails like having no path, except that it is worth a warning naming
// the file.
TEST_F(DesktopServicesTest, AMissingServerFileIsAFailedFetch) {
  RunReader(Options(dir / "nowhere.json"));
  EXPECT_EQ(RemoteConfig::levelStartAds, 2);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote config: " + (dir / "nowhere.json").string() + ": does not exist"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Fetch failed for unknown reason"));
}

TEST_F(DesktopServicesTest, StartedServicesWriteReportsToTheDataDirectoryAndAreRemovedWithTheirOwner) {
  {
    HeadlessHost host;
    auto services = StartServices(Options(std::nullopt, /*offline=*/true));
    // The registry must point at the very object the owner holds, not at a copy.
    EXPECT_EQ(&Services::analytics(), &services->analytics);
    TrackingClass::AdsTracking(AdsType::force_ads, "next_click", "start", false);
    Services::crashReporter().Log("Exeption occurred in LoadInterstitial");
  }
  EXPECT_EQ(Services::Current().analytics, nullptr) << "the stand-ins are back";
  // Read after the block has ended, when the services and their open files are gone.
  std::ifstream analytics(dir / "data" / "analytics.jsonl");
  std::string first;
  ASSERT_TRUE(std::getline(analytics, first));
  // Searched for rather than compared whole, since the line begins with the time of writing.
  EXPECT_NE(first.find(R"("event":"ad_tracking","params":[["tracking_type","force_ads"],["tracking_name","next_click"],)"
                       R"(["tracking_result","start"],["tracking_internet","no"],["tracking_remove_ads","no"]])"),
            std::string::npos)
      << first;
  EXPECT_TRUE(fs::exists(dir / "data" / "crash.jsonl"));
}

TEST_F(DesktopServicesTest, OnlyPlainWebAndMailLinksAreOpened) {
  struct Case {
    const char* url;
    bool openable;
  };
  // The scheme alone doesn't decide: a raw space or line break spoils an https link, while the
  // escaped %20 passes. Text such as --help has no scheme, and a command could take it for an
  // option.
  const Case cases[] = {
      {"https://play.google.com/store/apps/details?id=com.woffin.game", true},
      {"http://example.org/privacy", true},
      {"mailto:support@example.org?subject=Woffin%20feedback", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(DesktopAppInfo::IsOpenableLink(c.url), c.openable) << c.url;
}

// The links the game ships (the privacy policy, the cross-promotion page) reach the desktop's
// opener whole, as its one argument; a link outside the allowed schemes never starts it. The
// opener here is a stand-in on PATH that writes its argument to a file.
TEST_F(DesktopServicesTest, TheShippedLinksReachTheOpenerAndOthersDoNot) {
  std::string error;
  const auto account = ReadAdsAccount(AssetsDirectory() + "/ads/ads.json", error);
  ASSERT_TRUE(account) << error;
  const fs::path bin = dir / "bin";
  const fs::path opened = dir / "opened.txt";
  fs::create_directories(bin);
  // Appends, so that two openings leave two lines.
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" << opened.string() << "'\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer that getenv returned.
  const std::string previousPath = path != nullptr ? path : "";
  // The folder replaces the whole search path, so the system's real opener can't be found. The
  // script still runs, as it names its shell by full path.
  setenv("PATH", bin.c_str(), 1);

  DesktopAppInfo app("1", "id", false);
  const std::string refused = "javascript:alert(1)";
  // Goes first, so that a line it caused would have a head start on the two expected ones.
  app.OpenLink(refused);
  app.OpenLink(account->privacyPolicyLink);
  app.OpenLink(account->moreGamesLink);
  std::vector<std::string> lines;
  // The opener is a separate process and may still be writing when OpenLink returns. The file is
  // read again from the start every 10 ms, for about 5 s at the least before giving up.
  for (int tries = 0; tries < 500 && lines.size() < 2; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    lines.clear();
    std::ifstream in(opened);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  setenv("PATH", previousPath.c_str(), 1);
  // Two processes may finish in either order, so both lists are sorted before they are compared.
  std::sort(lines.begin(), lines.end());
  std::vector<std::string> expected{account->privacyPolicyLink, account->moreGamesLink};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "link not opened (scheme not allowed or malformed): " + refused));
}

TEST_F(DesktopServicesTest, OfflineMeansNoNetworkReachability) {
  EXPECT_EQ(DesktopAppInfo("1", "id", true).internetReachability(), NetworkReachability::NotReachable);
  // Only NotReachable is ruled out; the kind of connection is left open.
  EXPECT_NE(DesktopAppInfo("1", "id", false).internetReachability(), NetworkReachability::NotReachable);
}

}  // namespace
}  // namespace woffin
