// Saves that cannot be written (a full disk, a folder that cannot be written): the newest text
// is kept and tried again — before the next save, when asked, at a flush — never in a loop of
// its own, and a store closed before it could be written is reported.
//
// A folder standing where the store file should be makes every write fail (the rename cannot
// replace it) for any user, root included; taking it away gives the disk back.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/log/Log.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/StoreWriter.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using testing::ReadText;
using testing::TempDirectory;

std::size_t LinesWith(const LogCapture& log, std::string_view fragment) {
  std::size_t count = 0;
  for (const LogLine& line : log.lines()) count += line.text.find(fragment) != std::string::npos;
  return count;
}

// Asks (without flushing, which would try again itself) until the file's last write succeeded.
bool StoredWithin(const FilePreferencesStore& store, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!store.lastWriteSucceeded()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class FailedSaveTest : public ::testing::Test {
 protected:
  void SetUp() override { StoreFileWriter::TakeClosedUnstored(); }
  void TearDown() override { StoreFileWriter::TakeClosedUnstored(); }

  // Makes writes of `path` fail, or lets them through again.
  static void Block(const std::filesystem::path& path) {
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
  }
  static void Unblock(const std::filesystem::path& path) { std::filesystem::remove(path); }

  TempDirectory dir_;
  LogCapture log_;
  std::filesystem::path preferencesPath_ = dir_ / kPreferencesFileName;
};

TEST_F(FailedSaveTest, TheKeptTextIsStoredByTheNextTryWhateverStartsIt) {
  struct Case {
    const char* name;
    std::function<void(FileSaveFileStore&)> tryAgain;
  };
  const Case cases[] = {
      {"the next save of another file", [](FileSaveFileStore& other) { other.SaveInt("later", 1); }},
      {"a call to retry", [](FileSaveFileStore&) { StoreFileWriter::RetryFailed(); }},
      {"a flush", [](FileSaveFileStore& other) { other.Flush(); }},
  };
  int coins = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FilePreferencesStore preferences(preferencesPath_);
    FileSaveFileStore other(dir_ / kSaveFileName);
    Block(preferencesPath_);
    preferences.SetInt("coins", ++coins);
    preferences.Flush();
    ASSERT_FALSE(preferences.lastWriteSucceeded());
    EXPECT_TRUE(StoreFileWriter::AnyUnstored());
    const auto unstored = StoreFileWriter::Unstored();
    ASSERT_EQ(unstored.size(), 1u);
    EXPECT_EQ(unstored[0].path, preferencesPath_);
    EXPECT_NE(unstored[0].reason.find("cannot replace"), std::string::npos) << unstored[0].reason;

    Unblock(preferencesPath_);  // the disk has room again; nothing changes in the store
    c.tryAgain(other);
    EXPECT_TRUE(StoredWithin(preferences, std::chrono::seconds(5)));
    EXPECT_EQ(ReadText(preferencesPath_),
              R"({"ints":{"coins":)" + std::to_string(coins) + R"(},"floats":{},"strings":{}})");
    EXPECT_FALSE(StoreFileWriter::AnyUnstored());
    EXPECT_TRUE(StoreFileWriter::Unstored().empty());
  }
}

TEST_F(FailedSaveTest, TheNewestStateIsKeptAndNothingIsTriedUnasked) {
  FilePreferencesStore preferences(preferencesPath_);
  Block(preferencesPath_);
  preferences.SetInt("coins", 1);
  preferences.Flush();
  preferences.SetInt("coins", 2);
  preferences.Flush();
  EXPECT_EQ(LinesWith(log_, "preferences store not saved"), 1u) << "the first failure is the error";
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "preferences store not saved: cannot replace"));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "preferences store still not saved"));

  // Left alone, the writer tries nothing more (no loop on a full disk).
  const std::size_t attempts = LinesWith(log_, "saved");
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(preferences.lastWriteSucceeded());  // logs what the worker had to say
  EXPECT_EQ(LinesWith(log_, "saved"), attempts);

  Unblock(preferencesPath_);
  StoreFileWriter::RetryFailed();
  ASSERT_TRUE(StoredWithin(preferences, std::chrono::seconds(5)));
  EXPECT_EQ(ReadText(preferencesPath_), R"({"ints":{"coins":2},"floats":{},"strings":{}})") << "the newest state";
  EXPECT_TRUE(log_.Contains(LogLevel::Warning, "preferences store saved again"));
}

TEST_F(FailedSaveTest, AStoreClosedBeforeItsStateWasStoredIsReportedOnce) {
  {
    FilePreferencesStore stored(dir_ / "stored.json");
    stored.SetInt("a", 1);
    FilePreferencesStore preferences(preferencesPath_);
    Block(preferencesPath_);
    preferences.SetInt("coins", 3);
  }  // closing flushes, which tries once more
  const auto closed = StoreFileWriter::TakeClosedUnstored();
  ASSERT_EQ(closed.size(), 1u) << "only the store that could not be written";
  EXPECT_EQ(closed[0].path, preferencesPath_);
  EXPECT_NE(closed[0].reason.find(preferencesPath_.string()), std::string::npos) << closed[0].reason;
  EXPECT_TRUE(StoreFileWriter::TakeClosedUnstored().empty()) << "taken once";
  EXPECT_FALSE(StoreFileWriter::AnyUnstored()) << "a closed store no longer counts as open and unstored";

  // The same store stored by its last try at closing is not reported.
  {
    FilePreferencesStore preferences(preferencesPath_);
    Block(preferencesPath_);
    preferences.SetInt("coins", 4);
    preferences.Flush();
    ASSERT_FALSE(preferences.lastWriteSucceeded());
    Unblock(preferencesPath_);
  }
  EXPECT_TRUE(StoreFileWriter::TakeClosedUnstored().empty());
  EXPECT_NE(ReadText(preferencesPath_).find(R"("coins":4)"), std::string::npos);
}

// A text the stores could not read back is refused before it reaches the disk: that is a failed
// save like any other (told, and reported at exit when it lasts), with nothing kept to retry, and
// the next save that may be written ends it.
TEST_F(FailedSaveTest, ARefusedTextCountsAsUnstoredUntilASaveIsWritten) {
  FilePreferencesStore preferences(preferencesPath_);
  preferences.SetInt("coins", 1);
  preferences.Flush();
  ASSERT_TRUE(preferences.lastWriteSucceeded());
  const std::string before = ReadText(preferencesPath_);

  preferences.SetString("name", std::string("a\0b", 3));  // a NUL: the reader refuses it
  preferences.Flush();
  EXPECT_FALSE(preferences.lastWriteSucceeded());
  EXPECT_TRUE(StoreFileWriter::AnyUnstored());
  EXPECT_EQ(ReadText(preferencesPath_), before);
  StoreFileWriter::RetryFailed();
  preferences.Flush();
  EXPECT_EQ(ReadText(preferencesPath_), before) << "a refused text is never retried onto the disk";

  preferences.SetString("name", "ab");
  preferences.Flush();
  EXPECT_TRUE(preferences.lastWriteSucceeded());
  EXPECT_FALSE(StoreFileWriter::AnyUnstored());
  EXPECT_NE(ReadText(preferencesPath_).find(R"("name":"ab")"), std::string::npos);
}

}  // namespace
}  // namespace woffin
