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

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace woffin {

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
  // Waits for this file's pending save.
  ~StoreFileWriter();
  StoreFileWriter(const StoreFileWriter&) = delete;
  StoreFileWriter& operator=(const StoreFileWriter&) = delete;

  // What the file held when the store opened it; nothing when there was no usable file. A save
  // whose text equals it writes nothing.
  void SetTextOnDisk(std::optional<std::string> text);

  // Hands over a save; returns at once. Replaces this file's save still pending, if any.
  void Submit(StoreTextProducer produceText);

  // Stops every later save of this file: the store goes on in memory and the file stays as it
  // is (used when unreadable text in it could not be kept aside). Pending saves are dropped.
  void KeepFileUntouched();
  bool keepsFileUntouched() const { return untouched_; }

  const std::filesystem::path& path() const { return path_; }
  // The result of the last save made (true before any); exact after Flush(). A failed save is
  // logged (as an error) by the thread that next saves, flushes or asks this.
  bool lastWriteSucceeded() const;

  // Waits until every save handed to any store file so far is on the disk (or has failed, logged).
  static void FlushAll();

 private:
  friend class StoreWriterThread;
  // Runs on the worker: nothing when the text equals `unchanged` (no write made), else the
  // text written, or an empty optional when the write failed (`error` says why).
  std::optional<std::optional<std::string>> Write(StoreTextProducer& produceText,
                                                  const std::optional<std::string>& unchanged, std::string& error);

  std::filesystem::path path_;
  std::string storeName_;
  bool untouched_ = false;
  // Guarded by the worker's mutex.
  std::optional<std::string> onDisk_;
  bool lastWriteSucceeded_ = true;
};

}  // namespace woffin
