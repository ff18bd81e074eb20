#include "platform/stores/StoreWriter.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/log/Log.h"
#include "platform/stores/AtomicFile.h"

namespace woffin {

// The one worker of the process. Saves are written in the order they were handed over; a save
// replaces the pending one of its file only when that is the last in the queue, so that no
// change reaches the disk before one made earlier in another file.
class StoreWriterThread {
 public:
  static StoreWriterThread& Instance() {
    // A child made by fork() has no worker thread: it starts its own (the parent's state is
    // left as it was, never used or destroyed in the child).
    static StoreWriterThread* instance = nullptr;
    static pid_t owner = 0;
    if (instance == nullptr || owner != ::getpid()) {
      instance = new StoreWriterThread();  // lives to the end of the process
      owner = ::getpid();
      static Exit exit;  // joins the worker at normal exit
    }
    return *instance;
  }

  void Open(StoreFileWriter* file) {
    std::unique_lock lock(mutex_);
    files_.push_back(file);
  }

  // Waits for the file's pending save, then forgets it (noting it when it is unstored).
  void Close(StoreFileWriter* file) {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return writing_ != file && !Queued(file); });
    std::erase(files_, file);
    if (file->lastWriteSucceeded_) return;
    unstored_.fetch_sub(1);
    closedUnstored_.push_back(UnstoredFile{file->path_, file->failure_});
  }

  void Submit(StoreFileWriter* file, StoreTextProducer produce) {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    if (stop_) {
      // The process is exiting and the worker has ended: a late save (a store destroyed by a
      // static destructor) is written on the caller's thread.
      WriteJob(lock, Job{file, std::move(produce)});
      return;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    if (!jobs_.empty() && jobs_.back().file == file) {
      jobs_.back().produce = std::move(produce);
    } else {
      // Saves alternating between files faster than the disk takes them: the caller waits
      // rather than the queue growing without end.
      idle_.wait(lock, [&] { return jobs_.size() < kMaxQueued; });
      // Another file's failed save goes first: the disk may have room again, and its change
      // was made before this one.
      QueueRetries(file);
      jobs_.push_back(Job{file, std::move(produce)});
    }
    wake_.notify_all();
  }

  void RetryFailed() {
    std::unique_lock lock(mutex_);
    if (stop_) return;
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    QueueRetries(nullptr);
    wake_.notify_all();
  }

  // A save of a file kept untouched is dropped: the file counts as unstored from then on (told
  // on screen and at exit like a failed write), with nothing to retry.
  void DropSave(StoreFileWriter* file) {
    std::unique_lock lock(mutex_);
    if (!file->lastWriteSucceeded_) return;
    file->lastWriteSucceeded_ = false;
    unstored_.fetch_add(1);
    file->unstoredText_.reset();
    file->failure_ = file->path_.string() +
                     " is left as it was (its unreadable text could not be kept aside), so this run's changes are not saved";
  }

  void Drop(StoreFileWriter* file) {
    std::unique_lock lock(mutex_);
    std::erase_if(jobs_, [&](const Job& job) { return job.file == file; });
    idle_.notify_all();
    // A save of this file in progress finishes first.
    idle_.wait(lock, [&] { return writing_ != file; });
  }

  void FlushAll() {
    RetryFailed();
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && writing_ == nullptr; });
  }

  bool LastWriteSucceeded(const StoreFileWriter* file) {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    return file->lastWriteSucceeded_;
  }

  void SetTextOnDisk(StoreFileWriter* file, std::optional<std::string> text) {
    std::unique_lock lock(mutex_);
    file->onDisk_ = std::move(text);
  }

  bool AnyUnstored() const { return unstored_.load() > 0; }

  std::vector<UnstoredFile> Unstored() {
    std::unique_lock lock(mutex_);
    std::vector<UnstoredFile> unstored;
    for (const StoreFileWriter* file : files_)
      if (!file->lastWriteSucceeded_) unstored.push_back(UnstoredFile{file->path_, file->failure_});
    return unstored;
  }

  std::vector<UnstoredFile> TakeClosedUnstored() {
    std::unique_lock lock(mutex_);
    return std::exchange(closedUnstored_, {});
  }

 private:
  // A save of `file`: the producer of its new text, or none for another try of the text kept
  // after its failed write.
  struct Job {
    StoreFileWriter* file;
    StoreTextProducer produce;
  };
  struct Message {
    LogLevel level;
    std::string text;
  };

  // The log is the caller's thread's: what the worker has to say is logged by the next caller
  // (a save, a flush), once the worker's lock is released.
  class LogLater {
   public:
    explicit LogLater(StoreWriterThread& worker) : worker_(worker) {}
    ~LogLater() {
      std::vector<Message> messages;
      {
        std::unique_lock lock(worker_.mutex_);
        messages.swap(worker_.messages_);
      }
      for (const auto& message : messages) Log::Write(message.level, message.text);
    }

   private:
    StoreWriterThread& worker_;
  };

  struct Exit {
    ~Exit() {
      StoreWriterThread& worker = Instance();
      {
        std::unique_lock lock(worker.mutex_);
        worker.idle_.wait(lock, [&] { return worker.jobs_.empty() && worker.writing_ == nullptr; });
        worker.stop_ = true;
        worker.wake_.notify_all();
      }
      if (worker.thread_.joinable()) worker.thread_.join();
    }
  };

  // Under the lock.
  bool Queued(const StoreFileWriter* file) const {
    return std::any_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.file == file; });
  }

  // Under the lock: one more try of every unstored file other than `except` that has no save
  // queued or in progress (a queued save writes its newest text anyway).
  void QueueRetries(const StoreFileWriter* except) {
    for (StoreFileWriter* file : files_) {
      const bool waiting = file->unstoredText_ && !file->lastWriteSucceeded_;
      if (file != except && waiting && writing_ != file && !Queued(file)) jobs_.push_back(Job{file, nullptr});
    }
  }

  // Writes one save: the text is produced and written with the lock released, the outcome
  // recorded under it.
  void WriteJob(std::unique_lock<std::mutex>& lock, Job job) {
    StoreFileWriter* file = job.file;
    std::optional<std::string> text;
    if (!job.produce) {
      if (!file->unstoredText_) return;  // stored since the retry was queued
      text = file->unstoredText_;
    }
    writing_ = file;
    // Skipped when the file holds this text already (and the last save did not fail).
    std::optional<std::string> unchanged;
    if (file->lastWriteSucceeded_) unchanged = file->onDisk_;
    lock.unlock();
    std::string error;
    if (!text) {
      StoreText produced = job.produce();
      // A text the stores could not read back is never written: the file keeps its previous
      // text, and the save counts as failed (told like a failed write) with nothing to retry.
      if (produced.refusal.empty())
        text = std::move(produced.text);
      else
        error = produced.refusal + "; " + file->path_.string() + " keeps its previous text";
    }
    job.produce = nullptr;  // the snapshot is released off the caller's thread too
    const bool skipped = text && unchanged == text;
    const bool written = skipped || (text && WriteFileAtomically(file->path_, *text, error));
    lock.lock();
    writing_ = nullptr;
    idle_.notify_all();
    if (skipped) return;
    if (written) {
      if (!file->lastWriteSucceeded_) {
        unstored_.fetch_sub(1);
        messages_.push_back({LogLevel::Warning, file->storeName_ + " saved again"});
      }
      file->lastWriteSucceeded_ = true;
      file->onDisk_ = std::move(text);
      file->unstoredText_.reset();
      file->failure_.clear();
      return;
    }
    // The first failure is an error; the tries that follow while it lasts are noted quietly.
    const bool first = file->lastWriteSucceeded_;
    if (first) unstored_.fetch_add(1);
    messages_.push_back({first ? LogLevel::Error : LogLevel::Info,
                         file->storeName_ + (first ? " not saved: " : " still not saved: ") + error});
    file->lastWriteSucceeded_ = false;
    file->unstoredText_ = std::move(text);
    file->failure_ = std::move(error);
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, nothing left
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      WriteJob(lock, std::move(job));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  static constexpr std::size_t kMaxQueued = 64;
  std::deque<Job> jobs_;
  StoreFileWriter* writing_ = nullptr;
  std::vector<StoreFileWriter*> files_;          // the open files, in the order they opened
  std::atomic<int> unstored_{0};                 // open files whose last write failed
  std::vector<UnstoredFile> closedUnstored_;     // closed so, not yet taken
  std::vector<Message> messages_;                // not yet logged
  bool stop_ = false;
  std::thread thread_;
};

StoreFileWriter::StoreFileWriter(std::filesystem::path path, std::string storeName)
    : path_(std::move(path)), storeName_(std::move(storeName)) {
  StoreWriterThread::Instance().Open(this);
}

StoreFileWriter::~StoreFileWriter() { StoreWriterThread::Instance().Close(this); }

void StoreFileWriter::SetTextOnDisk(std::optional<std::string> text) {
  StoreWriterThread::Instance().SetTextOnDisk(this, std::move(text));
}

void StoreFileWriter::Submit(StoreTextProducer produceText) {
  if (untouched_) return StoreWriterThread::Instance().DropSave(this);
  StoreWriterThread::Instance().Submit(this, std::move(produceText));
}

void StoreFileWriter::KeepFileUntouched() {
  untouched_ = true;
  StoreWriterThread::Instance().Drop(this);
}

bool StoreFileWriter::lastWriteSucceeded() const { return StoreWriterThread::Instance().LastWriteSucceeded(this); }

void StoreFileWriter::FlushAll() { StoreWriterThread::Instance().FlushAll(); }
void StoreFileWriter::RetryFailed() { StoreWriterThread::Instance().RetryFailed(); }
bool StoreFileWriter::AnyUnstored() { return StoreWriterThread::Instance().AnyUnstored(); }
std::vector<UnstoredFile> StoreFileWriter::Unstored() { return StoreWriterThread::Instance().Unstored(); }
std::vector<UnstoredFile> StoreFileWriter::TakeClosedUnstored() {
  return StoreWriterThread::Instance().TakeClosedUnstored();
}

}  // namespace woffin
