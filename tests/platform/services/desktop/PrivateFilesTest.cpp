// The reports and the log are the owner's alone, as the records are: created 0600 whatever the
// umask, tightened when an older file (or an older folder) let others read them. Nothing at their
// names is followed out of the data folder: a FIFO, a link or a folder there is moved aside at once
// instead of blocking the game or being written through. Their lines stay whole for a reader.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

// A writer of one of the data folder's report files, opened on a folder: the function it returns
// writes one line holding the text given, and the writer stays open while the function lives.
using WriteLine = std::function<void(const std::string& text)>;

struct LogSession {
  explicit LogSession(const fs::path& d) { EXPECT_TRUE(OpenLogFile(d)); }
  ~LogSession() { Log::CloseFile(); }
};

struct Writer {
  const char* file;
  std::function<WriteLine(const fs::path& dataDir)> open;
  const char* wholeLine;  // what each line the writer writes looks like, as a regular expression
};

const Writer kWriters[] = {
    {"analytics.jsonl",
     [](const fs::path& d) -> WriteLine {
       auto analytics = std::make_shared<JsonlAnalytics>(d);
       return [analytics](const std::string& text) { analytics->LogEvent(text); };
     },
     R"(^\{"time":"[^"]+","event":"[^"]*","params":\[\]\}$)"},
    {"crash.jsonl",
     [](const fs::path& d) -> WriteLine {
       auto reporter = std::make_shared<JsonlCrashReporter>(d);
       return [reporter](const std::string& text) { reporter->Log(text); };
     },
     R"(^\{"time":"[^"]+","log":"[^"]*"\}$)"},
    {"woffin.log",
     [](const fs::path& d) -> WriteLine {
       auto session = std::make_shared<LogSession>(d);
       return [session](const std::string& text) { Log::Info(text); };
     },
     R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ \[info\] .*$)"},
};

// Opens the writer, writes one line and closes it again.
void WriteOne(const Writer& writer, const fs::path& dataDir, const std::string& text = "level_start") {
  writer.open(dataDir)(text);
}

std::vector<std::string> ReadLines(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
      WriteOne(writer, dir);
      ::umask(oldMask);
      EXPECT_EQ(FileMode(file), 0600u) << writer.file << ", " << c.name;
      EXPECT_GT(fs::file_size(file), 0u) << writer.file << ", " << c.name << ": the line was written";
    }
  }
}

TEST_F(PrivateFilesTest, AFifoInPlaceOfAReportIsMovedAsideWithoutWaiting) {
  for (const Writer& writer : kWriters) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / writer.file;
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    LogCapture capture;
    const auto start = std::chrono::steady_clock::now();
    WriteOne(writer, dir);
    // A blocked open never returns at all; this only tells a move from a wait for a reader.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << writer.file;
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, file.string() + " is a FIFO, not a regular file")) << writer.file;
    EXPECT_TRUE(fs::is_fifo(fs::path(file.string() + ".moved-aside"))) << writer.file << " is kept as it is";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << writer.file;
  }
}

// What a player (or a tool) may have left at a report's name that leads out of the data folder.
// Nothing outside is written or changed: the thing is moved aside as it is and the report goes
// to a new private file of the folder's own.
TEST_F(PrivateFilesTest, AReportNameThatLeadsOutOfTheFolderIsMovedAsideAndWhatItLeadsToIsLeftUntouched) {
  struct Case {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& outside)> make;
    fs::file_type asideType;
    const char* warning;
  };
  const Case cases[] = {
      {"a symbolic link to a file outside",
       [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside / "notes.txt", file); },
       fs::file_type::symlink, "is a symbolic link"},
      {"a symbolic link to a name outside that nothing has yet",
       [](const fs::path& file, const fs::path& outside) { fs::create_symlink(outside / "absent", file); },
       fs::file_type::symlink, "is a symbolic link"},
      {"a relative symbolic link out of the folder",
       [](const fs::path& file, const fs::path& outside) {
         fs::create_symlink(fs::path("..") / outside.filename() / "notes.txt", file);
       },
       fs::file_type::symlink, "is a symbolic link"},
      {"a hard link to a file outside",
       [](const fs::path& file, const fs::path& outside) { fs::create_hard_link(outside / "notes.txt", file); },
       fs::file_type::regular, "is a file with another hard link"},
      {"a folder",
       [](const fs::path& file, const fs::path&) {
         fs::create_directories(file);
         std::ofstream(file / "kept.txt") << "kept";
       },
       fs::file_type::directory, "is a folder"},
  };
  const std::string notes = "the player's own notes\n";
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.file) + ", " + c.name);
      fs::remove_all(dir);
      fs::create_directories(dir);
      const fs::path outside = dir.string() + "-outside";
      fs::remove_all(outside);
      fs::create_directories(outside);
      std::ofstream(outside / "notes.txt") << notes;
      ::chmod((outside / "notes.txt").c_str(), 0644);
      const fs::path file = dir / writer.file;
      c.make(file, outside);

      LogCapture capture;
      WriteOne(writer, dir, "level_start");

      EXPECT_EQ(ReadAll(outside / "notes.txt"), notes);
      EXPECT_EQ(FileMode(outside / "notes.txt"), 0644u);
      EXPECT_FALSE(fs::exists(fs::symlink_status(outside / "absent")));
      const fs::path aside = file.string() + ".moved-aside";
      EXPECT_EQ(fs::symlink_status(aside).type(), c.asideType);
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, file.string() + " " + c.warning)) << "names the file";
      EXPECT_TRUE(capture.Contains(LogLevel::Warning, "moved aside untouched to " + aside.string()));
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
      EXPECT_EQ(FileMode(file), 0600u);
      const auto lines = ReadLines(file);
      ASSERT_FALSE(lines.empty());
      EXPECT_TRUE(std::regex_match(lines.back(), std::regex(writer.wholeLine))) << lines.back();
      EXPECT_NE(lines.back().find("level_start"), std::string::npos) << lines.back();
      fs::remove_all(outside);
    }
  }
}

// A second run that finds a link again keeps both: the name moved aside earlier is never replaced.
TEST_F(PrivateFilesTest, WhatWasMovedAsideBeforeIsNeverReplaced) {
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.file);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / writer.file;
    for (const char* target : {"/first-target", "/second-target"}) {
      fs::remove(file);
      fs::create_symlink(target, file);
      WriteOne(writer, dir);
    }
    EXPECT_EQ(fs::read_symlink(file.string() + ".moved-aside"), "/first-target");
    EXPECT_EQ(fs::read_symlink(file.string() + ".moved-aside-2"), "/second-target");
  }
}

// A report whose last line was cut short (by a full disk, or a game killed while writing) gets its
// next line on a line of its own, so that one lost line never spoils the next.
TEST_F(PrivateFilesTest, TheFirstLineAfterACutLineBeginsALineOfItsOwn) {
  struct Case {
    const char* name;
    std::string before;
    std::vector<std::string> linesBefore;  // the lines of `before` that stay as they are
  };
  const Case cases[] = {
      {"a cut line", R"({"time":"2026-03-01T09:30:00.250Z","event":"level_st)",
       {R"({"time":"2026-03-01T09:30:00.250Z","event":"level_st)"}},
      {"whole lines", "{\"a\":1}\n{\"b\":2}\n", {R"({"a":1})", R"({"b":2})"}},
      {"an empty file", "", {}},
  };
  for (const Writer& writer : kWriters) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(writer.file) + ", " + c.name);
      fs::remove_all(dir);
      fs::create_directories(dir);
      std::ofstream(dir / writer.file, std::ios::binary) << c.before;
      WriteOne(writer, dir, "level_end");
      auto lines = ReadLines(dir / writer.file);
      ASSERT_EQ(lines.size(), c.linesBefore.size() + 1) << ReadAll(dir / writer.file);
      EXPECT_TRUE(std::regex_match(lines.back(), std::regex(writer.wholeLine))) << lines.back();
      lines.pop_back();
      EXPECT_EQ(lines, c.linesBefore);
    }
  }
}

// A write that the system refuses partway (here the file size limit, as a full disk would) leaves a
// cut line; the writer, still open, begins its next line on a line of its own once there is room.
// Run in a child process: the limit is the whole process's.
TEST_F(PrivateFilesTest, ALineCutByAFailedWriteDoesNotSpoilTheNext) {
  constexpr rlim_t kRoomLeft = 12;
  for (const Writer& writer : kWriters) {
    SCOPED_TRACE(writer.file);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / writer.file;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::alarm(30);                 // a child that hangs fails the test instead of stopping it
      ::signal(SIGXFSZ, SIG_IGN);  // past the limit a write fails instead of ending the process
      {
        const WriteLine write = writer.open(dir);
        write("before the disk filled up");
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = static_cast<rlim_t>(fs::file_size(file)) + kRoomLeft;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write("this line finds the disk full");
        limit.rlim_cur = unlimited;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        write("after room was made");
      }
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child status " << status;
    const auto lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u) << ReadAll(file);
    const std::regex whole(writer.wholeLine);
    EXPECT_TRUE(std::regex_match(lines[0], whole)) << lines[0];
    EXPECT_NE(lines[0].find("before the disk filled up"), std::string::npos);
    EXPECT_EQ(lines[1].size(), kRoomLeft) << "the cut line: " << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], whole)) << lines[2];
    EXPECT_NE(lines[2].find("after room was made"), std::string::npos);
  }
}

}  // namespace
}  // namespace woffin
