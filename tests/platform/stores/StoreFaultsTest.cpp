// Store files that are damaged, odd or shared: the stores never crash, block or lose what the
// player had; unreadable text is kept aside before anything replaces it. (The player record on
// damaged stores: tests/player_data/RecordRepairTest.cpp.)

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/TempDirectory.h"
#include "platform/clock/Clock.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/stores/DataDirectory.h"
#include "platform/stores/DataFolderLock.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/StoreWriter.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/files/PrivateFile.h"
#include "platform/stores/StoreFile.h"
#include "platform/stores/Stores.h"
#include "player_data/PlayerRecordJson.h"

namespace woffin {
namespace {

using testing::EntriesStartingWith;
using testing::ModeOf;
using testing::ReadText;
using testing::TempDirectory;
using testing::WriteText;

// Feeds the stores and their helpers damaged text, special files, hard links, over-long names and
// a lock held by another, then checks both the disk and the log. Most cases put something into a
// temporary folder, open a store on it, make a change, and flush or close the store before reading
// the files back. The clock is fixed, so the names of copies kept aside are known in advance. The
// list of stores closed unstored is shared by the whole process, so it is emptied around each
// case.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

class StoreFaultTest : public ::testing::Test {
 protected:
  // The fixed moment gives copies the suffix ".corrupt-20240506T080000Z" that the tests look for.
  // clock_ must stay declared before use_, since members are built in that order and use_ is given
  // clock_.
  StoreFaultTest() : clock_(DateTime(DateTime::FromParts(2024, 5, 6, 8, 0, 0)->ticks(), DateTimeKind::Utc)), use_(clock_) {}
  // The stores closed unstored are process-wide: each case starts from none.
  void SetUp() override { StoreFileWriter::TakeClosedUnstored(); }
  void TearDown() override { StoreFileWriter::TakeClosedUnstored(); }

  ManualClock clock_;
  ScopedClock use_;
  TempDirectory dir_;
  LogCapture log_;
};

// ---- whole store files that cannot be used

struct BadStoreFile {
  const char* name;
  // A std::string rather than a C string, because some of the texts hold a NUL in the middle.
  std::string text;
};

class BadStoreFileTest : public StoreFaultTest, public ::testing::WithParamInterface<BadStoreFile> {};

// Each bad text is tried as both kinds of store file. The store is closed at the end of its block,
// which writes "fresh", so the file read afterwards is the new one and the copy must hold the old
// bytes.
TEST_P(BadStoreFileTest, IsMovedAsideWholeAndBothStoresStartEmpty) {
  for (const char* file : {kPreferencesFileName, kSaveFileName}) {
    SCOPED_TRACE(file);
    const auto path = dir_ / file;
    WriteText(path, GetParam().text);
    if (std::string(file) == kPreferencesFileName) {
      FilePreferencesStore store(path);
      EXPECT_FALSE(store.HasKey("PlayerData"));
      store.SetInt("fresh", 1);
    } else {
      FileSaveFileStore store(path);
      EXPECT_FALSE(store.FileExists());
      store.SaveInt("fresh", 1);
    }
    const auto kept = dir_ / (std::string(file) + ".corrupt-20240506T080000Z");
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadText(kept), GetParam().text) << "the text is kept byte for byte";
    EXPECT_NE(ReadText(path).find("fresh"), std::string::npos);
    // The error has to name the full path, so the message about the first file cannot satisfy the
    // check for the second.
    EXPECT_TRUE(log_.Contains(LogLevel::Error, path.string()));
    std::filesystem::remove(kept);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BadStoreFileTest,
    ::testing::Values(
        BadStoreFile{"deep_nesting", "{\"ints\":" + Nested(100000) + "}"},
        BadStoreFile{"deep_objects",
                     [] {
                       std::string text;
                       // Gives 70000 objects opened and never closed, 350000 bytes in all. A
                       // reader that recursed once per level without a limit could run out of
                       // stack here.
                       for (int i = 0; i < 70000; ++i) text += "{\"a\":";
                       return text;
                     }()},
        BadStoreFile{"nul_then_more", std::string("{\"ints\":{\"a\":1}}\0{\"strings\":{}}", 32)},
        BadStoreFile{"nul_inside", std::string("{\"ints\":{\"a\0b\":1}}", 18)},
        BadStoreFile{"invalid_utf8", "{\"strings\":{\"k\":\"\xC3\x28\"}}"},
        BadStoreFile{"huge_number", "{\"ints\":{\"a\":1}} 1e400"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- texts the stores write: every one reads back

// A stored string of the longest length the store reads is saved and reads back; a byte more,
// or a string the reader would refuse for what it holds, and the save is refused with an error
// naming the key, and the file keeps its previous text.
TEST_F(StoreFaultTest, AStringTheStoreCouldNotReadBackIsNeverWritten) {
  // The limit comes from the reader's own settings, so the test follows it if it changes.
  const std::size_t longest = kStoreFileLimits.maxStringBytes;
  const struct {
    const char* name;
    std::string text;
    std::string why;
  } refused[] = {
      {"a byte over the limit", std::string(longest + 1, 'b'),
       "a string of " + std::to_string(longest + 1) + " bytes is longer than the limit of " + std::to_string(longest)},
      {"a NUL", std::string("a\0b", 3), "a string holds a NUL character"},
      {"invalid UTF-8", "ok \xC3\x28", "a string holds invalid UTF-8 at byte 4"},
  };
  for (const char* file : {kPreferencesFileName, kSaveFileName}) {
    const auto path = dir_ / file;
    const bool preferences = std::string(file) == kPreferencesFileName;
    // Opens a new store for each save, so every attempt starts from what is on disk and not from a
    // value left in memory by the attempt before.
    auto save = [&](const std::string& text) {
      if (preferences) {
        FilePreferencesStore store(path);
        store.SetString("PlayerLevelData", text);
        store.Flush();
        return store.lastWriteSucceeded();
      }
      FileSaveFileStore store(path);
      store.SaveString("PlayerLevelData", text);
      store.Flush();
      return store.lastWriteSucceeded();
    };
    // Reads through another new store, which shows what the next start of the game would find.
    auto reopened = [&] {
      if (preferences) return FilePreferencesStore(path).GetString("PlayerLevelData");
      return FileSaveFileStore(path).LoadString("PlayerLevelData");
    };
    EXPECT_TRUE(save(std::string(longest, 'a'))) << file;
    // The comparison sits inside EXPECT_TRUE so that a mismatch does not print two strings of the
    // maximum length.
    EXPECT_TRUE(reopened() == std::string(longest, 'a')) << file << ": the longest string reads back";
    const std::string before = ReadText(path);
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(file) + ", " + c.name);
      // The log is emptied so that the error found below belongs to this text and not to an
      // earlier one.
      log_.Clear();
      EXPECT_FALSE(save(c.text)) << "the save is refused";
      EXPECT_TRUE(ReadText(path) == before) << "the file keeps its previous text";
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "not saved: \"PlayerLevelData\": " + c.why + "; " + path.string() +
                                                     " keeps its previous text"));
      EXPECT_TRUE(reopened() == std::string(longest, 'a')) << "the previous record is what the next start reads";
      // Nothing is moved aside, because the file on disk still holds good text; only the new text
      // was refused.
      EXPECT_FALSE(std::filesystem::exists(dir_ / (std::string(file) + ".corrupt-20240506T080000Z")));
    }
  }
}

TEST_F(StoreFaultTest, ANumberBeyondRangeCostsOnlyItsEntry) {
  const auto path = dir_ / kPreferencesFileName;
  // The JSON is well formed, but 1e400 fits no int and 1e39 is above the largest float, about
  // 3.4e38. Only "a" and "f" are dropped; their neighbours "b" and "g" stay.
  const std::string text = R"({"ints":{"a":1e400,"b":2},"floats":{"f":1e39,"g":0.5},"strings":{}})";
  WriteText(path, text);
  FilePreferencesStore store(path);
  EXPECT_EQ(store.ToText(), R"({"ints":{"b":2},"floats":{"g":0.5},"strings":{}})");
  EXPECT_EQ(ReadText(dir_ / "preferences.json.corrupt-20240506T080000Z"), text);
}

TEST_F(StoreFaultTest, ALargeStoreReadsWithItsOrderAndRepeatedKeysOnce) {
  std::string text = R"({"ints":{)";
  // Each entry ends in a comma, so the repeated "k5" added next completes the object. That makes
  // 100001 entries written and 100000 distinct keys.
  for (int i = 0; i < 100000; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text += R"("k5":-5},"floats":{},"strings":{}})";
  WriteText(dir_ / kPreferencesFileName, text);
  FilePreferencesStore store(dir_ / kPreferencesFileName);
  EXPECT_EQ(store.GetInt("k99999"), 99999);
  EXPECT_EQ(store.GetInt("k5"), -5) << "a repeated key holds its later value";
  EXPECT_EQ(store.Snapshot().sections[0].size(), 100000u);
  // Keys k0 to k4 fill places 0 to 4, so "k5" keeps place 5 even though its value, -5, came last
  // in the text.
  EXPECT_EQ(store.Snapshot().sections[0][5].first, "k5") << "at the place it was first seen";
}

// ---- special files in place of a store file

constexpr const char* kOutsideRecord = R"({"ints":{"coins":7},"floats":{},"strings":{}})";

TEST_F(StoreFaultTest, AFifoOrADeviceInPlaceOfAStoreFileIsRefusedWithoutBlocking) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, since the lambdas below capture nothing. Each returns
    // whether it managed to put its special file at the path.
    bool (*make)(const std::filesystem::path&);
  };
  const Case cases[] = {
      {"fifo", [](const std::filesystem::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }},
      {"device", [](const std::filesystem::path& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }},
      {"folder", [](const std::filesystem::path& p) { return std::filesystem::create_directory(p); }},
      // A record that leads out of the data folder is not read through: the link goes aside,
      // and the file it leads to is left as it is.
      {"link to a record outside", [](const std::filesystem::path& p) {
         WriteText(p.parent_path() / "outside.json", kOutsideRecord);
         return ::symlink((p.parent_path() / "outside.json").c_str(), p.c_str()) == 0;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    const auto path = dir_ / kPreferencesFileName;
    ASSERT_TRUE(c.make(path));
    {
      FilePreferencesStore store(path);  // would block forever on a FIFO opened plainly
      EXPECT_FALSE(store.HasKey("PlayerData"));
      EXPECT_TRUE(log_.Contains(LogLevel::Error, "is not a regular file"));
      store.SetInt("fresh", 1);
    }
    // symlink_status looks at the name itself. Following it would let a link to a regular file
    // pass as one.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    const auto kept = EntriesStartingWith(dir_.path(), "preferences.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    // What was kept may be a folder or a link. remove_all takes either, and for a link it removes
    // the link and not what it leads to. The next case needs this, as it expects exactly one kept
    // entry.
    std::filesystem::remove_all(dir_ / kept[0]);
    // The name must be free again, because mkfifo, symlink and link-making all fail on one that
    // exists.
    std::filesystem::remove(path);
  }
  EXPECT_EQ(ReadText(dir_ / "outside.json"), kOutsideRecord);
}

// A store file with a second name elsewhere (a hard link the player made) is read as the
// player's record, but never written through: the first save replaces this name alone, and the
// other name keeps its text and its mode.
TEST_F(StoreFaultTest, AHardLinkedStoreFileIsReadButItsOtherNameNeverWritten) {
  const auto outside = dir_ / "outside.json";
  WriteText(outside, kOutsideRecord);
  ::chmod(outside.c_str(), 0644);
  const auto path = dir_ / kPreferencesFileName;
  // Both names now lead to one inode, so writing in place or changing the mode through the store's
  // name would show in outside.json too.
  ASSERT_EQ(::link(outside.c_str(), path.c_str()), 0);
  {
    FilePreferencesStore store(path);
    EXPECT_EQ(store.GetInt("coins"), 7);
    store.SetInt("coins", 8);
    store.Flush();
  }
  EXPECT_EQ(ReadText(outside), kOutsideRecord);
  EXPECT_EQ(ModeOf(outside), 0644u);
  EXPECT_NE(ReadText(path).find(R"("coins":8)"), std::string::npos);
  // The replacement is a new file with its own private mode, while the other name stays at 0644.
  EXPECT_EQ(ModeOf(path), 0600u);
}

// ---- unreadable text that cannot be kept aside stays where it is

TEST_F(StoreFaultTest, WhenTheCopyCannotBeMadeTheFileIsLeftAsItIsAndTheStoreRunsInMemory) {
  // A name whose corrupt copy would be longer than a file name may be.
  const std::string longName = std::string(230, 'p') + ".json";
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not json", "{\"ints\":{\"coins\":"},
      {"an entry of the wrong type", R"({"ints":{"coins":"many","level":7},"floats":{},"strings":{}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log_.Clear();
    // The name has 235 characters and the suffix ".corrupt-20240506T080000Z" adds 25, giving 260,
    // over the usual limit of 255. The file itself can exist but its copy cannot.
    const auto path = dir_ / longName;
    WriteText(path, c.text);
    {
      FilePreferencesStore store(path);
      EXPECT_FALSE(store.savesToDisk());
      // An open store that cannot save counts as unstored only once something has changed, so
      // merely reading a damaged file raises no alarm.
      EXPECT_FALSE(StoreFileWriter::AnyUnstored()) << "nothing is lost before a change";
      store.SetInt("coins", 5);
      store.Flush();
      EXPECT_EQ(store.GetInt("coins"), 5) << "the run goes on in memory";
      EXPECT_TRUE(StoreFileWriter::AnyUnstored()) << "a change that will not be saved is told";
    }
    EXPECT_EQ(ReadText(path), c.text) << "the unreadable text is never overwritten";
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "left as it is"));
    // Closing the store moves it from the open and unstored to the closed and unstored, and taking
    // the list empties it for the next case.
    const auto closed = StoreFileWriter::TakeClosedUnstored();
    ASSERT_EQ(closed.size(), 1u) << "reported at exit";
    EXPECT_EQ(closed[0].path, path);
    EXPECT_FALSE(StoreFileWriter::AnyUnstored());
  }
}

TEST_F(StoreFaultTest, ARecordWhoseCopyCannotBeMadeLeavesTheFileAsItIs) {
  // This name has 225 characters. A copy of the whole file would still fit at 250, but a copy for
  // one key also carries ".PlayerData", which makes 261 and is too long.
  const auto path = dir_ / (std::string(220, 'p') + ".json");
  const std::string text = R"({"ints":{},"floats":{},"strings":{"PlayerData":"{\"coins\":"}})";
  WriteText(path, text);
  FilePreferencesStore store(path);
  // The file is sound JSON and only the text inside "PlayerData" is cut short, so the store opens
  // normally. It is the failed copy below that stops it from saving.
  ASSERT_TRUE(store.savesToDisk());
  EXPECT_FALSE(store.KeepUnreadableText("PlayerData", "{\"coins\":"));
  EXPECT_FALSE(store.savesToDisk());
  store.SetString("PlayerData", "{}");
  store.Flush();
  EXPECT_EQ(ReadText(path), text);
}

// ---- one game per data folder

TEST_F(StoreFaultTest, ASecondGameOnTheSameFolderIsRefusedWithAClearError) {
  const auto folder = dir_ / "data";
  std::string error;
  ASSERT_TRUE(EnsureDataDirectory(folder, error));
  // Another process holding the lock: a lock taken through another open file.
  const int other = ::open((folder / kLockFileName).c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(other, 0);
  // flock belongs to the open file and not to the process, so this descriptor conflicts with the
  // one OpenFileStores opens, just as another game's would.
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(OpenFileStores(folder, error));
  EXPECT_NE(error.find("another Woffin game is already using the data folder " + folder.string()), std::string::npos)
      << error;
  EXPECT_FALSE(std::filesystem::exists(folder / kPreferencesFileName)) << "nothing was opened";
  ::close(other);

  error.clear();
  // Closing the other descriptor released its lock, so the same call now succeeds on the same
  // folder.
  auto stores = OpenFileStores(folder, error);
  ASSERT_TRUE(stores) << error;
  // Within this process the folder's lock is shared, not refused.
  EXPECT_EQ(DataFolderLock::Acquire(folder, error), stores->lock);
  const int probe = ::open((folder / kLockFileName).c_str(), O_RDWR);
  // LOCK_NB makes the probe return at once; without it the test would wait forever for a lock that
  // it holds itself.
  EXPECT_NE(::flock(probe, LOCK_EX | LOCK_NB), 0) << "held against others while open";
  stores.reset();
  EXPECT_EQ(::flock(probe, LOCK_EX | LOCK_NB), 0) << "released when the stores close";
  ::close(probe);
}

TEST_F(StoreFaultTest, ALockFileHardLinkedElsewhereIsRefusedAndItsOtherNameLeftAsItIs) {
  const auto folder = dir_ / "data";
  std::string error;
  ASSERT_TRUE(EnsureDataDirectory(folder, error));
  const auto outside = dir_ / "outside.txt";
  WriteText(outside, "the player's own file");
  ::chmod(outside.c_str(), 0644);
  // The lock file's name now shares an inode with the player's file, so making it private or
  // writing to it would change that file as well.
  std::filesystem::create_hard_link(outside, folder / kLockFileName);
  EXPECT_FALSE(DataFolderLock::Acquire(folder, error));
  EXPECT_NE(error.find("is not a regular file of its own"), std::string::npos) << error;
  EXPECT_EQ(ModeOf(outside), 0644u);
  EXPECT_EQ(ReadText(outside), "the player's own file");
}

// ---- private files whatever the umask

TEST_F(StoreFaultTest, FilesOfTheDataFolderArePrivateWhateverTheUmask) {
  // With no umask, new files get exactly the mode they are asked for, so a missing 0600 shows up
  // below instead of being hidden by the mask.
  const mode_t previous = ::umask(0);
  {
    FilePreferencesStore store(dir_ / kPreferencesFileName);
    store.SetInt("a", 1);
    store.KeepUnreadableText("PlayerData", "{broken");
    store.Flush();
  }
  std::string error;
  auto lock = DataFolderLock::Acquire(dir_.path(), error);
  ASSERT_TRUE(lock) << error;
  // This file exists beforehand and is open to all, so opening it for append must narrow its mode
  // to 0600, not only choose a mode for new files.
  WriteText(dir_ / "analytics.jsonl", "{}\n");
  ::chmod((dir_ / "analytics.jsonl").c_str(), 0666);
  PrivateFile appended, created;
  std::optional<MovedAside> moved;
  const bool appendedOpen = appended.OpenForAppend(dir_ / "analytics.jsonl", error, moved);
  const bool createdOpen = created.OpenForAppend(dir_ / "crash.jsonl", error, moved);
  ::umask(previous);
  ASSERT_TRUE(appendedOpen) << error;
  ASSERT_TRUE(createdOpen) << error;
  ASSERT_TRUE(appended.Append("{}\n"));
  appended.Close();
  created.Close();

  for (const char* name : {kPreferencesFileName, "preferences.json.PlayerData.corrupt-20240506T080000Z", kLockFileName,
                           "analytics.jsonl", "crash.jsonl"})
    EXPECT_EQ(ModeOf(dir_ / name), 0600u) << name;
  EXPECT_EQ(ReadText(dir_ / "analytics.jsonl"), "{}\n{}\n") << "appended, not truncated";

  // Special files are never opened, so a FIFO that nobody reads cannot block: they are moved
  // aside as they are and a regular file takes their place.
  ASSERT_EQ(::mkfifo((dir_ / "log").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/null", (dir_ / "log2").c_str()), 0);
  for (const char* name : {"log", "log2"}) {
    error.clear();
    PrivateFile file;
    EXPECT_TRUE(file.OpenForAppend(dir_ / name, error, moved)) << name << ": " << error;
    ASSERT_TRUE(moved) << name;
    EXPECT_NE(moved->Warning().find((dir_ / name).string()), std::string::npos) << moved->Warning();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir_ / name))) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(dir_ / "log.moved-aside")));
  // Checked without following the link, which would report the device behind it. The link was
  // renamed as a link.
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(dir_ / "log2.moved-aside")));
}

}  // namespace
}  // namespace woffin
