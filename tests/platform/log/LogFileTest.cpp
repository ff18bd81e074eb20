// The log on the terminal and in the data folder: what the terminal shows at each level, every
// line in the file whatever the terminal shows, and the file kept small by rotation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/clock/Clock.h"
#include "platform/log/Log.h"

namespace woffin {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so searches in it simply find nothing.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The log's file and level are shared by the whole process. Each test therefore gets a folder of
// its own, and the fixture puts the level back and closes the file afterwards, even when an
// assertion ends the test early.
class LogFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("woffin-log-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A crashed run with the same process id may have left this folder behind, and its lines would
    // be appended to.
    fs::remove_all(dir);
    fs::create_directories(dir);
    level = Log::GetMinimumLevel();
  }
  void TearDown() override {
    // The file is closed before its folder is removed, so that no later line goes to a deleted
    // file.
    Log::CloseFile();
    Log::SetMinimumLevel(level);
    fs::remove_all(dir);
  }
  fs::path dir;
  LogLevel level = LogLevel::Warning;
};

TEST_F(LogFileTest, TheTerminalShowsWhatItsLevelLetThroughAndTheFileShowsEverything) {
  struct Case {
    const char* name;
    LogLevel minimum;
    bool infoShown, warningShown, errorShown;
  };
  const Case cases[] = {
      {"default (warnings and errors)", LogLevel::Warning, false, true, true},
      {"verbose", LogLevel::Info, true, true, true},
      {"errors only", LogLevel::Error, false, false, true},
  };
  for (const Case& c : cases) {
    // Opening appends, so without this the lines of the case before would satisfy the file checks
    // of this one.
    fs::remove(dir / kLogFileName);
    ASSERT_TRUE(OpenLogFile(dir)) << c.name;
    Log::SetMinimumLevel(c.minimum);
    ::testing::internal::CaptureStderr();
    Log::Info("fetch had no file");
    Log::Warning("a level names an unknown picture");
    Log::Error("the record cannot be kept aside");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    Log::CloseFile();
    EXPECT_EQ(terminal.find("fetch had no file") != std::string::npos, c.infoShown) << c.name << ": " << terminal;
    EXPECT_EQ(terminal.find("unknown picture") != std::string::npos, c.warningShown) << c.name << ": " << terminal;
    EXPECT_EQ(terminal.find("kept aside") != std::string::npos, c.errorShown) << c.name << ": " << terminal;
    // Read after CloseFile, so nothing can still be waiting in a buffer. All three lines are
    // expected here, even where the terminal showed only the error.
    const std::string file = ReadAll(dir / kLogFileName);
    EXPECT_NE(file.find("[info] fetch had no file\n"), std::string::npos) << c.name << ": " << file;
    EXPECT_NE(file.find("[warning] a level names an unknown picture\n"), std::string::npos) << c.name;
    EXPECT_NE(file.find("[error] the record cannot be kept aside\n"), std::string::npos) << c.name;
  }
}

// Two openings stand for two runs of the program. The capture keeps what is logged inside its
// block without holding it back from the file, whereas Record writes to the file and leaves the
// capture out.
TEST_F(LogFileTest, ALaterRunAppendsAndCapturedOrRecordedLinesStillReachTheFile) {
  ASSERT_TRUE(OpenLogFile(dir));
  Log::Info("first run");
  Log::CloseFile();
  ASSERT_TRUE(OpenLogFile(dir));
  {
    LogCapture capture;
    Log::Warning("second run");
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "second run"));
    Log::Record(LogLevel::Error, "no display, said on the terminal already");
    EXPECT_FALSE(capture.Contains(LogLevel::Error, "no display")) << "recorded in the file only";
  }
  Log::CloseFile();
  // Logging with no file open must do no harm, and the line must not turn up in the closed file.
  Log::Info("after closing");
  const std::string file = ReadAll(dir / kLogFileName);
  EXPECT_LT(file.find("first run"), file.find("second run")) << file;
  EXPECT_NE(file.find("[error] no display, said on the terminal already"), std::string::npos) << file;
  EXPECT_EQ(file.find("after closing"), std::string::npos) << file;
}

TEST_F(LogFileTest, EachLineBeginsWithTheClocksUtcTimeToTheSecond) {
  // The start carries a fraction of a second, which the stamp drops, and the 120 beside it leaves
  // the hour at 09. Moving on by 61 seconds gives 09:31:01.
  ManualClock clock(*DateTime::FromParts(2026, 3, 1, 9, 30, 0, 2'500'000, DateTimeKind::Utc), 120);
  ScopedClock time(clock);
  ASSERT_TRUE(OpenLogFile(dir));
  Log::Info("first");
  clock.Advance(TimeSpan::FromSeconds(61));
  Log::Warning("a minute later");
  Log::CloseFile();
  EXPECT_EQ(ReadAll(dir / kLogFileName),
            "2026-03-01T09:30:00Z [info] first\n"
            "2026-03-01T09:31:01Z [warning] a minute later\n");
}

TEST_F(LogFileTest, AFullFileIsMovedAsideAndTheLogStaysSmall) {
  constexpr std::uintmax_t kMax = 400;
  const fs::path log = dir / kLogFileName;
  // Appending with += makes the suffix part of the file name, where / would have named a file
  // inside it.
  fs::path old = log;
  old += ".1";
  std::string error;
  ASSERT_TRUE(Log::OpenFile(log, error, kMax)) << error;
  // A line with its stamp takes about 66 bytes, so a hundred of them pass the limit of 400 many
  // times over and the older file is replaced again and again.
  for (int i = 0; i < 100; ++i) Log::Warning("line number " + std::to_string(i) + " of a long afternoon");
  Log::CloseFile();

  ASSERT_TRUE(fs::exists(old)) << "the full file is kept once";
  EXPECT_LT(fs::file_size(log), kMax);
  // The file may pass its limit by the line that filled it, and 80 bytes leave room for one such
  // line but not for two.
  EXPECT_LE(fs::file_size(old), kMax + 80) << "rotated as soon as it passed the limit";
  EXPECT_NE(ReadAll(log).find("line number 99 of"), std::string::npos) << "the newest line is in the current file";
  EXPECT_EQ((fs::status(old).permissions() & fs::perms::all), fs::perms::owner_read | fs::perms::owner_write);

  // A file left over the limit by an earlier run is moved aside before the first new line.
  std::ofstream(log, std::ios::trunc) << std::string(kMax + 10, 'x') << '\n';
  ASSERT_TRUE(Log::OpenFile(log, error, kMax)) << error;
  Log::Warning("fresh start");
  Log::CloseFile();
  // The leftover is 410 letters and a line break. An exact size of 411 shows that it was moved
  // whole, before the new line was added.
  EXPECT_EQ(fs::file_size(old), kMax + 11);
  const std::string current = ReadAll(log);
  EXPECT_EQ(current.find('x'), std::string::npos) << current;
  EXPECT_NE(current.find("fresh start"), std::string::npos);
}

// The rotation's rename would replace whatever stands at NAME.1, or fail on a folder and end the
// file for the rest of the run: what is not a regular file there is moved aside first, untouched.
TEST_F(LogFileTest, WhatStandsAtTheRotatedNameIsMovedAsideAndTheLogGoesOn) {
  struct Case {
    const char* name;
    // Puts the obstacle at the rotated name. The outside folder is passed along for the link's
    // target, and the folder case has no use for it.
    std::function<void(const fs::path& old, const fs::path& outside)> make;
    fs::file_type asideType;
  };
  const Case cases[] = {
      {"a symbolic link to a file outside",
       [](const fs::path& old, const fs::path& outside) { fs::create_symlink(outside / "notes.txt", old); },
       fs::file_type::symlink},
      {"a folder",
       [](const fs::path& old, const fs::path&) {
         fs::create_directories(old);
         std::ofstream(old / "kept.txt") << "kept";
       },
       fs::file_type::directory},
  };
  constexpr std::uintmax_t kMax = 200;
  const fs::path log = dir / kLogFileName;
  const fs::path old = log.string() + ".1";
  // This stands beside the test folder and not in it, so the fixture's cleanup does not reach it
  // and the loop removes it itself.
  const fs::path outside = dir.string() + "-outside";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    fs::remove_all(outside);
    fs::create_directories(dir);
    fs::create_directories(outside);
    std::ofstream(outside / "notes.txt") << "the player's own notes\n";
    ::chmod((outside / "notes.txt").c_str(), 0644);
    c.make(old, outside);

    LogCapture capture;
    std::string error;
    ASSERT_TRUE(Log::OpenFile(log, error, kMax)) << error;
    // Ten lines of about 65 bytes make some 650, so a limit of 200 is sure to force a rotation
    // onto the obstacle.
    for (int i = 0; i < 10; ++i) Log::Warning("line number " + std::to_string(i) + " of a long afternoon");
    Log::CloseFile();

    EXPECT_EQ(ReadAll(outside / "notes.txt"), "the player's own notes\n");
    // A rotated log gets owner-only permissions. Had that change followed the link, it would have
    // landed on this file and taken away the read rights of group and others.
    EXPECT_EQ(fs::status(outside / "notes.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    // symlink_status looks at the link itself; status would follow it and report a regular file.
    EXPECT_EQ(fs::symlink_status(old.string() + ".moved-aside").type(), c.asideType) << "kept as it was";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, old.string() + " is ")) << "names the file";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(old))) << "the full log went to its place";
    EXPECT_NE(ReadAll(log).find("line number 9 of"), std::string::npos) << "the log went on after the rotation";
    fs::remove_all(outside);
  }
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheLogCostsOneWarning) {
  // A regular file stands where the folder should be, so no log can be created below it. The
  // failure comes back as false with one warning, and later lines still go everywhere else.
  const fs::path notAFolder = dir / "plain-file";
  std::ofstream(notAFolder) << "x";
  LogCapture capture;
  EXPECT_FALSE(OpenLogFile(notAFolder));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, (notAFolder / kLogFileName).string())) << "names the file";
  Log::Warning("still logged");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "still logged"));
}

}  // namespace
}  // namespace woffin
