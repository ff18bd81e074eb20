// The preferences and save-file stores, in memory and on files: typed values, their stored text,
// atomic replacement, and what happens to text that cannot be read.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <string>
#include <vector>

#include "support/TempDirectory.h"
#include "platform/clock/Clock.h"
#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"

namespace woffin {
namespace {

using testing::EntriesStartingWith;
using testing::ModeOf;
using testing::ReadText;
using testing::TempDirectory;
using testing::WriteText;

// Corrupt copies carry the UTC moment; this clock fixes it.
class StoreFileTest : public ::testing::Test {
 protected:
  // The moment is marked as UTC, so the names end in "20240506T080000Z" whatever the machine's
  // time zone. clock_ has to be declared before use_, which is built from it.
  StoreFileTest() : clock_(DateTime(DateTime::FromParts(2024, 5, 6, 8, 0, 0)->ticks(), DateTimeKind::Utc)), use_(clock_) {}

  ManualClock clock_;
  ScopedClock use_;
  TempDirectory dir_;
  LogCapture log_;
};

TEST(PreferencesStoreTest, KeyHoldsOneValueOfOneType) {
  MemoryPreferencesStore store;
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a", 7), 7);
  EXPECT_EQ(store.GetString("a", "none"), "none");

  store.SetInt("a", 3);
  store.SetFloat("b", 0.25f);
  store.SetString("c", "text \"quoted\"");
  EXPECT_TRUE(store.HasKey("a"));
  EXPECT_EQ(store.GetInt("a"), 3);
  EXPECT_EQ(store.GetFloat("b"), 0.25f);
  EXPECT_EQ(store.GetString("c"), "text \"quoted\"");
  // Another type's getter gives its default.
  EXPECT_EQ(store.GetFloat("a", -1), -1);
  EXPECT_EQ(store.GetString("b", "x"), "x");
  EXPECT_EQ(store.GetInt("c", 9), 9);

  // Setting under another type replaces the value.
  store.SetString("a", "now a string");
  // The old int is gone and not hidden behind the string, so the int getter falls back to its
  // default.
  EXPECT_EQ(store.GetInt("a", -2), -2);
  EXPECT_EQ(store.GetString("a"), "now a string");
  // Keys keep the order in which they entered their section. "a" left the ints and joined the
  // strings after "c", so it comes last there.
  EXPECT_EQ(store.ToText(),
            R"({"ints":{},"floats":{"b":0.25},"strings":{"c":"text \"quoted\"","a":"now a string"}})");

  store.DeleteKey("c");
  EXPECT_FALSE(store.HasKey("c"));
  // Four sets and one delete make five changes; the reads in between count for nothing.
  EXPECT_EQ(store.changeCount(), 5);
  store.DeleteAll();
  EXPECT_EQ(store.ToText(), R"({"ints":{},"floats":{},"strings":{}})");
}

TEST(PreferencesStoreTest, FloatsReadBackExactly) {
  MemoryPreferencesStore store;
  for (const float value : {0.1f, -3.75f, 1e-30f, 123456.789f}) {
    store.SetFloat("f", value);
    // The second store is built from the text alone, so the digits written must be enough to give
    // back the same float. The comparison is exact, with no tolerance.
    MemoryPreferencesStore reread(store.ToText());
    EXPECT_EQ(reread.GetFloat("f"), value);
  }
}

TEST(SaveFileStoreTest, TypedValuesRoundTripThroughTheStoredForm) {
  MemorySaveFileStore store;
  EXPECT_FALSE(store.FileExists());
  // The last argument of FromParts counts units of 100 nanoseconds, so 1234567 is stored as
  // ".1234567". The offset of 120 minutes becomes "+02:00".
  const DateTime moment = DateTime::Local(DateTime::FromParts(2024, 5, 6, 10, 0, 0, 1234567)->ticks(), 120);
  store.SaveInt("i", -12);
  // This is above 2^53, where a double can no longer hold every whole number, so the value is
  // written and compared as an integer.
  store.SaveLong("l", 638'506'512'000'000'000);
  store.SaveBool("b", true);
  store.SaveFloat("f", 2.5f);
  store.SaveString("s", "dog");
  store.SaveDateTime("d", moment);
  EXPECT_TRUE(store.FileExists());
  EXPECT_EQ(store.ToText(),
            R"({"i":{"type":"int","value":-12},"l":{"type":"long","value":638506512000000000},)"
            R"("b":{"type":"bool","value":true},"f":{"type":"float","value":2.5},)"
            R"("s":{"type":"string","value":"dog"},"d":{"type":"datetime","value":"2024-05-06T10:00:00.1234567+02:00"}})");

  MemorySaveFileStore reread(store.ToText());
  EXPECT_TRUE(reread.FileExists());
  EXPECT_EQ(reread.LoadInt("i"), -12);
  EXPECT_EQ(reread.LoadLong("l"), 638'506'512'000'000'000);
  EXPECT_TRUE(reread.LoadBool("b"));
  EXPECT_EQ(reread.LoadFloat("f"), 2.5f);
  EXPECT_EQ(reread.LoadString("s"), "dog");
  const DateTime readMoment = reread.LoadDateTime("d");
  // The clock reading and the offset are compared separately, since a moment could come back with
  // the right ticks and a lost offset.
  EXPECT_EQ(readMoment.ticks(), moment.ticks());
  EXPECT_EQ(readMoment.utcOffsetMinutes(), 120);
}

TEST(SaveFileStoreTest, AbsentKeysAndOtherTypesGiveTheDefault) {
  LogCapture log;
  MemorySaveFileStore store;
  const DateTime fallback = *DateTime::FromParts(2000, 1, 1);
  EXPECT_EQ(store.LoadInt("missing", 4), 4);
  EXPECT_EQ(store.LoadDateTime("missing", fallback), fallback);
  EXPECT_FALSE(store.KeyExists("missing"));

  store.SaveInt("small", 5);
  store.SaveLong("fits", 77);
  // 2^40 is 1099511627776, far above the largest int, 2147483647. LoadInt must give the default
  // and not a cut-off value.
  store.SaveLong("big", 1LL << 40);
  store.SaveString("text", "5");
  EXPECT_EQ(store.LoadLong("small"), 5);   // an int reads as a long
  EXPECT_EQ(store.LoadInt("fits"), 77);    // a long that fits reads as an int
  EXPECT_EQ(store.LoadInt("big", -1), -1);  // one that does not gives the default
  // The text "5" is not turned into a number; only the two whole-number types stand in for each
  // other.
  EXPECT_EQ(store.LoadInt("text", -1), -1);
  EXPECT_FALSE(store.LoadBool("small", false));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"text\" does not hold a int"));

  store.DeleteKey("small");
  EXPECT_FALSE(store.KeyExists("small"));
}

TEST(SaveFileStoreTest, EntriesThatCannotBeReadAreLeftOut) {
  LogCapture log;
  // Each entry but "ok" fails in its own way: no type, a value of the wrong kind, 9999999999
  // beyond an int, a date that does not parse, a type nobody knows, and a bare number where an
  // object belongs. One bad entry must not cost the good one.
  MemorySaveFileStore store(
      R"({"ok":{"type":"int","value":1},"noType":{"value":1},"badInt":{"type":"int","value":"x"},)"
      R"("tooBig":{"type":"int","value":9999999999},"badDate":{"type":"datetime","value":"soon"},)"
      R"("unknown":{"type":"colour","value":1},"flat":5})");
  EXPECT_EQ(store.ToText(), R"({"ok":{"type":"int","value":1}})");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot be read"));
}

TEST_F(StoreFileTest, PreferencesFileIsRewrittenOnEveryChangeAndReadBack) {
  const auto path = dir_ / kPreferencesFileName;
  {
    FilePreferencesStore store(path);
    // Opening a store writes nothing; the file appears with the first change.
    EXPECT_FALSE(std::filesystem::exists(path));
    store.SetInt("currentLanguage", 3);
    // The text on disk is only looked at after a flush, because a set alone does not promise that
    // the write has finished.
    store.Flush();
    EXPECT_EQ(ReadText(path), R"({"ints":{"currentLanguage":3},"floats":{},"strings":{}})");
    store.SetString("PlayerData", R"({"coins":5})");
    store.Flush();
    // The player's JSON is stored as a string inside the store's JSON, so its quotes are escaped.
    // The int set earlier is written again, as each write holds the whole store.
    EXPECT_EQ(ReadText(path), R"({"ints":{"currentLanguage":3},"floats":{},"strings":{"PlayerData":"{\"coins\":5}"}})");
    EXPECT_TRUE(store.lastWriteSucceeded());
  }
  EXPECT_EQ(ModeOf(path), 0600u);
  FilePreferencesStore reopened(path);
  EXPECT_EQ(reopened.GetInt("currentLanguage"), 3);
  EXPECT_EQ(reopened.GetString("PlayerData"), R"({"coins":5})");
  EXPECT_TRUE(EntriesStartingWith(dir_.path(), ".preferences.json.tmp-").empty());
  // A normal run logs nothing at all, so any line here means that something went wrong.
  EXPECT_TRUE(log_.lines().empty());
}

// Every write renames a new file into place, so the file's inode tells whether one happened.
ino_t InodeOf(const std::filesystem::path& path) {
  struct stat info {};
  // A file that cannot be examined gives 0.
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST_F(StoreFileTest, AChangeThatLeavesTheTextAsItIsWritesNothing) {
  const auto preferencesPath = dir_ / kPreferencesFileName;
  const auto saveFilePath = dir_ / kSaveFileName;
  {
    FilePreferencesStore preferences(preferencesPath);
    FileSaveFileStore saveFile(saveFilePath);
    preferences.SetString("Setting", "{}");
    saveFile.SaveInt("Rate", 1);
  }
  FilePreferencesStore preferences(preferencesPath);
  FileSaveFileStore saveFile(saveFilePath);
  const ino_t preferencesInode = InodeOf(preferencesPath);
  const ino_t saveFileInode = InodeOf(saveFilePath);
  // The same values are set on stores that have just read them from disk, so the comparison must
  // be with the text that was loaded, not only with text written in this run.
  preferences.SetString("Setting", "{}");
  saveFile.SaveInt("Rate", 1);
  preferences.Flush();
  saveFile.Flush();
  EXPECT_EQ(InodeOf(preferencesPath), preferencesInode);
  EXPECT_EQ(InodeOf(saveFilePath), saveFileInode);

  preferences.SetString("Setting", "{\"enableMusic\":false}");
  saveFile.SaveInt("Rate", 2);
  preferences.Flush();
  saveFile.Flush();
  // The old file still holds its inode while the new one is being written, so the two numbers
  // cannot be the same by chance.
  EXPECT_NE(InodeOf(preferencesPath), preferencesInode);
  EXPECT_NE(InodeOf(saveFilePath), saveFileInode);
}

TEST_F(StoreFileTest, SaveFileExistsOnceWrittenAndReadsBack) {
  const auto path = dir_ / kSaveFileName;
  {
    FileSaveFileStore store(path);
    EXPECT_FALSE(store.FileExists());
    store.SaveInt("Rate", 1);
    // True as soon as a value is saved, before any flush, so callers need not wait for the disk.
    EXPECT_TRUE(store.FileExists());
    // Ten units of 100 nanoseconds are one microsecond, written below as ".000001" with the
    // trailing zero dropped.
    store.SaveDateTime("lastReceiveDailyBonusTime", *DateTime::FromParts(2024, 5, 6, 23, 59, 59, 10));
    store.Flush();
    EXPECT_EQ(ReadText(path), R"({"Rate":{"type":"int","value":1},)"
                              R"("lastReceiveDailyBonusTime":{"type":"datetime","value":"2024-05-06T23:59:59.000001"}})");
  }
  FileSaveFileStore reopened(path);
  EXPECT_TRUE(reopened.FileExists());
  EXPECT_EQ(reopened.LoadInt("Rate"), 1);
  EXPECT_EQ(reopened.LoadDateTime("lastReceiveDailyBonusTime").ticks(),
            DateTime::FromParts(2024, 5, 6, 23, 59, 59, 10)->ticks());
}

TEST_F(StoreFileTest, StoreFileThatIsNotAJsonObjectIsMovedAsideAndTheStoreStartsEmpty) {
  // Some of these are not JSON at all, and others are good JSON whose outermost value is not an
  // object. Both kinds are treated the same way, and so is an empty file.
  const std::vector<std::string> contents = {"", "{\"ints\":{", "[1,2]", "null", "\"text\"", std::string("\x01\xff{", 3)};
  for (const auto& content : contents) {
    SCOPED_TRACE(content);
    log_.Clear();
    const auto path = dir_ / kPreferencesFileName;
    WriteText(path, content);
    FilePreferencesStore store(path);
    EXPECT_FALSE(store.HasKey("anything"));
    // The file was renamed, not copied, so its name stays free until the first save.
    EXPECT_FALSE(std::filesystem::exists(path));
    const auto kept = dir_ / "preferences.json.corrupt-20240506T080000Z";
    ASSERT_TRUE(std::filesystem::exists(kept));
    EXPECT_EQ(ReadText(kept), content);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, kept.string()));
    store.SetInt("fresh", 1);
    store.Flush();
    EXPECT_EQ(ReadText(path), R"({"ints":{"fresh":1},"floats":{},"strings":{}})");
    // The clock does not move, so a copy left here would hold the name that the next text needs,
    // and that one would get a numbered name instead.
    std::filesystem::remove(kept);
  }
}

TEST_F(StoreFileTest, SaveFileThatIsNotAJsonObjectNoLongerCountsAsExisting) {
  const auto path = dir_ / kSaveFileName;
  WriteText(path, "{\"Level\":{\"type\":\"int\",");
  FileSaveFileStore store(path);
  EXPECT_FALSE(store.FileExists());
  EXPECT_EQ(ReadText(dir_ / "savefile.json.corrupt-20240506T080000Z"), "{\"Level\":{\"type\":\"int\",");
}

TEST_F(StoreFileTest, UnreadableEntriesAreLeftOutAndTheWholeFileIsKeptAside) {
  const auto path = dir_ / kPreferencesFileName;
  // "bad" and "n" have the wrong type, "huge" is beyond an int and "f" is a boolean. "later" is a
  // section the store does not know, and it is carried along whole, so saving does not drop it.
  const std::string text = R"({"ints":{"good":1,"bad":"one","huge":99999999999},"floats":{"f":true},)"
                           R"("strings":{"s":"ok","n":5},"later":{"kept":true}})";
  WriteText(path, text);
  FilePreferencesStore store(path);
  EXPECT_EQ(store.ToText(), R"({"ints":{"good":1},"floats":{},"strings":{"s":"ok"},"later":{"kept":true}})");
  EXPECT_EQ(ReadText(dir_ / "preferences.json.corrupt-20240506T080000Z"), text);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "held entries that cannot be read"));
}

TEST_F(StoreFileTest, UnreadableTextOfAKeyIsKeptBesideTheStoreUnderASafeName) {
  FilePreferencesStore store(dir_ / kPreferencesFileName);
  store.KeepUnreadableText("PlayerData", "{broken");
  // The same key in the same second would give the same name, so the second copy gets "-2" and the
  // first is not overwritten.
  store.KeepUnreadableText("PlayerData", "{broken again");
  // Dots and slashes in the key become underscores: "../../" turns into six and the later slash
  // into one. The copy therefore stays in the store's folder whatever the key holds.
  store.KeepUnreadableText("../../escape/x", "elsewhere?");
  EXPECT_EQ(ReadText(dir_ / "preferences.json.PlayerData.corrupt-20240506T080000Z"), "{broken");
  EXPECT_EQ(ReadText(dir_ / "preferences.json.PlayerData.corrupt-20240506T080000Z-2"), "{broken again");
  EXPECT_EQ(ReadText(dir_ / "preferences.json.______escape_x.corrupt-20240506T080000Z"), "elsewhere?");
  EXPECT_EQ(ModeOf(dir_ / "preferences.json.PlayerData.corrupt-20240506T080000Z"), 0600u);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"PlayerData\" cannot be read"));
}

TEST_F(StoreFileTest, TemporariesOfAKilledWriterAreRemovedOnOpen) {
  const auto path = dir_ / kPreferencesFileName;
  WriteText(dir_ / ".preferences.json.tmp-AbC123", "half a fi");
  // Only a name with the six-character ending of a temporary is removed. This one has the same
  // start but a longer ending, so it is left alone.
  WriteText(dir_ / ".preferences.json.tmp-notmine-longer", "other");
  WriteText(path, R"({"ints":{"a":1},"floats":{},"strings":{}})");
  FilePreferencesStore store(path);
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_EQ(EntriesStartingWith(dir_.path(), ".preferences.json.tmp-"),
            std::vector<std::string>{".preferences.json.tmp-notmine-longer"});
}

TEST_F(StoreFileTest, FailedWriteLeavesWhatWasThereAndNoTemporary) {
  const auto path = dir_ / "blocked.json";
  // The store is opened before the folder takes its name. Opened afterwards, it would move the
  // folder aside and the write would not fail.
  FileSaveFileStore store(path);
  // A folder where the file should be: the rename cannot replace it.
  std::filesystem::create_directory(path);
  store.SaveInt("a", 1);
  store.Flush();
  EXPECT_FALSE(store.lastWriteSucceeded());
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "save file not saved: cannot replace"));
  EXPECT_TRUE(std::filesystem::is_directory(path));
  // The temporary was already written when the rename failed, so the failing path has to remove it
  // too.
  EXPECT_TRUE(EntriesStartingWith(dir_.path(), ".blocked.json.tmp-").empty());

  // Once the way is clear, saving the same value again writes what the failed write could not.
  std::filesystem::remove(path);
  // An unchanged text normally writes nothing, so the store must compare with what reached the
  // disk and not with what it last tried to write.
  store.SaveInt("a", 1);
  store.Flush();
  EXPECT_TRUE(store.lastWriteSucceeded());
  EXPECT_EQ(ReadText(path), R"({"a":{"type":"int","value":1}})");

  std::string error;
  // The temporary is made in the target's own folder, so a missing folder fails at that first step
  // and is not created on the way.
  EXPECT_FALSE(WriteFileAtomically(dir_ / "no-such-folder" / "x.json", "{}", error));
  EXPECT_NE(error.find("cannot create a temporary file"), std::string::npos);
}

TEST_F(StoreFileTest, OpenFileStoresMakesThePrivateFolderAndPutsTheStoresInPlace) {
  const auto folder = dir_ / "data" / "woffin";
  std::string error;
  auto stores = OpenFileStores(folder, error);
  ASSERT_TRUE(stores) << error;
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_EQ(stores->preferences->path(), folder / "preferences.json");
  EXPECT_EQ(stores->saveFile->path(), folder / "savefile.json");

  // Stores::Use is given plain pointers, so the stores must stay alive for as long as they are in
  // use there.
  Stores::Use(stores->preferences.get(), stores->saveFile.get());
  Stores::SaveFile().SaveInt("Rate", 1);
  Stores::Preferences().SetInt("text", 2);
  EXPECT_TRUE(stores->saveFile->FileExists());
  EXPECT_EQ(stores->preferences->GetInt("text"), 2);
  // Taken out of use before they are destroyed at the end of the test, since later code would
  // otherwise reach stores that are gone.
  Stores::Use(nullptr, nullptr);
  EXPECT_NE(&Stores::Preferences(), stores->preferences.get());
}

}  // namespace
}  // namespace woffin
