#pragma once
// Writes the store files off the frame thread. A change hands the writer a producer of the new
// text (holding an immutable snapshot, so producing it needs nothing of the caller); one worker
// thread, shared by every store file of the process, produces the text and replaces the file
// atomically (temp file, fsync, rename, folder fsync: AtomicFile.h).
//
// Saves are written in the order they were handed over, so a change made after another never
// reaches the disk before it, across files too; consecutive saves of one file coalesce into the
// latest (a burst of changes costs one write). Should saves alternate between files faster
// than the disk takes them, the caller waits once 64 are queued. A process killed at any instant leaves each file old or new, never mixed;
// it can lose the changes handed over in the last moments before the kill (those still
// pending), never a change that Flush() had returned for.
//
// A write that fails (a full disk, a folder that cannot be written) keeps the file's newest text
// and tries it again, never in a loop: before the next save handed to the writer (of any file,
// so that the earlier change still reaches the disk first), when RetryFailed() is called (the
// game calls it every few seconds) and at FlushAll(). A newer save of the file replaces the kept
// text. Until a write of the file succeeds it counts as unstored.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace woffin {

// A store file whose newest state is not on the disk because its last write failed.
struct UnstoredFile {
  std::filesystem::path path;
  std::string reason;  // the error of the last attempt
};

// What a save produces: the file's new text, or why it must not be written (a text the store
// could not read back: StoreFile.h). A refused save is an error, logged like a failed write,
// and the file keeps its previous text.
struct StoreText {
  std::string text;
  std::string refusal;  // empty when the text may be written
};
using StoreTextProducer = std::function<StoreText()>;

class StoreFileWriter {
 public:
  StoreFileWriter(std::filesystem::path path, std::string storeName);
  // Waits for this file's pending save. A file whose last state could not be stored is noted
  // for TakeClosedUnstored().
  ~StoreFileWriter();
  StoreFileWriter(const StoreFileWriter&) = delete;
  StoreFileWriter& operator=(const StoreFileWriter&) = delete;

  // What the file held when the store opened it; nothing when there was no usable file. A save
  // whose text equals it writes nothing.
  void SetTextOnDisk(std::optional<std::string> text);

  // Hands over a save; returns at once. Replaces this file's save still pending, if any.
  void Submit(StoreTextProducer produceText);

  // Stops every later save of this file: the store goes on in memory and the file stays as it
  // is (used when unreadable text in it could not be kept aside). Pending saves are dropped, and
  // the first save dropped makes the file count as unstored (AnyUnstored, TakeClosedUnstored).
  void KeepFileUntouched();
  bool keepsFileUntouched() const { return untouched_; }

  const std::filesystem::path& path() const { return path_; }
  // The result of the last save made (true before any); exact after Flush(). A failed save is
  // logged (as an error) by the thread that next saves, flushes or asks this.
  bool lastWriteSucceeded() const;

  // Tries each unstored file's kept text once more, then waits until every save handed to any
  // store file so far is on the disk (or has failed, logged).
  static void FlushAll();

  // Hands each unstored file's kept text to the worker once more; returns at once.
  static void RetryFailed();
  // True while some open store file is unstored: cheap enough to ask every frame.
  static bool AnyUnstored();
  // The open store files that are unstored, in the order they were opened.
  static std::vector<UnstoredFile> Unstored();
  // The store files closed since the last call whose last state was never stored (the
  // process's exit reports them); the list is emptied.
  static std::vector<UnstoredFile> TakeClosedUnstored();

 private:
  friend class StoreWriterThread;

  std::filesystem::path path_;
  std::string storeName_;
  bool untouched_ = false;
  // Guarded by the worker's mutex.
  std::optional<std::string> onDisk_;
  bool lastWriteSucceeded_ = true;
  std::optional<std::string> unstoredText_;  // the newest text, kept after a failed write
  std::string failure_;                      // why the last write failed
};

}  // namespace woffin
