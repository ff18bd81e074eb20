// The reports and the log are the owner's alone, as the records are: created 0600 whatever the
// umask, tightened when an older file (or an older folder) let others read them; a FIFO in their
// place is refused at once instead of blocking the game.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/log/Log.h"
#include "platform/services/desktop/JsonlAnalytics.h"
#include "platform/services/desktop/JsonlCrashReporter.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

unsigned FileMode(const fs::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return 0;
  return info.st_mode & 07777;
}

class PrivateFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("woffin-private-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    oldMask = ::umask(0);
    ::umask(oldMask);
  }
  void TearDown() override {
    ::umask(oldMask);
    Log::CloseFile();
    fs::remove_all(dir);
  }
  fs::path dir;
  mode_t oldMask = 022;
};

struct Writer {
  const char* file;
  std::function<void(const fs::path& dataDir)> write;
};

const Writer kWriters[] = {
    {"analytics.jsonl", [](const fs::path& d) { JsonlAnalytics(d).LogEvent("level_start"); }},
    {"crash.jsonl", [](const fs::path& d) { JsonlCrashReporter(d).Log("Exeption occurred in ShowRewardedAds"); }},
    {"woffin.log",
     [](const fs::path& d) {
       ASSERT_TRUE(OpenLogFile(d));
       Log::Info("player data in the folder");
       Log::CloseFile();
     }},
};

TEST_F(PrivateFilesTest, EveryReportFileIsTheOwnersAloneWhateverTheUmaskAndItsPast) {
  struct Case {
    const char* name;
    mode_t umask;
    int existingMode;  // -1: no file before
  };
  const Case cases[] = {
      {"new file, umask 000", 000, -1},      {"new file, umask 022", 022, -1},
      {"new file, umask 077", 077, -1},      {"older file 0666, umask 000", 000, 0666},
      {"older file 0644, umask 022", 022, 0644}, {"older file 0604, umask 077", 077, 0604},
  };
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      fs::remove_all(dir);
      // A data folder made long ago by a game that left it open to everybody.
      fs::create_directories(dir);
      ::chmod(dir.c_str(), 0755);
      const fs::path file = dir / writer.file;
      if (c.existingMode >= 0) {
        std::ofstream(file) << "";
        ::chmod(file.c_str(), static_cast<mode_t>(c.existingMode));
      }
      ::umask(c.umask);
      writer.write(dir);
      ::umask(oldMask);
      EXPECT_EQ(FileMode(file), 0600u) << writer.file << ", " << c.name;
      EXPECT_GT(fs::file_size(file), 0u) << writer.file << ", " << c.name << ": the line was written";
    }
  }
}

TEST_F(PrivateFilesTest, AFifoInPlaceOfAReportIsRefusedWithoutWaiting) {
  for (const Writer& writer : kWriters) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / writer.file;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture capture;
    const auto start = std::chrono::steady_clock::now();
    if (std::string(writer.file) == "woffin.log") {
      EXPECT_FALSE(OpenLogFile(dir));
    } else {
      writer.write(dir);
    }
    // A blocked open never returns at all; this only tells a refusal from a wait for a reader.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << writer.file;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not a regular file")) << writer.file;
    EXPECT_TRUE(fs::is_fifo(file)) << writer.file << " is left as it is";
  }
}

}  // namespace
}  // namespace woffin
