#include "platform/stores/StoreWriter.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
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

  void Submit(StoreFileWriter* file, StoreTextProducer produce) {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    if (stop_) {
      // The process is exiting and the worker has ended: a late save (a store destroyed by a
      // static destructor) is written on the caller's thread.
      std::optional<std::string> unchanged;
      if (file->lastWriteSucceeded_) unchanged = file->onDisk_;
      std::string error;
      auto written = file->Write(produce, unchanged, error);
      if (written) {
        file->lastWriteSucceeded_ = written->has_value();
        if (*written) file->onDisk_ = std::move(**written);
      }
      if (!error.empty()) errors_.push_back(std::move(error));
      return;
    }
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    if (!jobs_.empty() && jobs_.back().file == file) {
      jobs_.back().produce = std::move(produce);
    } else {
      // Saves alternating between files faster than the disk takes them: the caller waits
      // rather than the queue growing without end.
      idle_.wait(lock, [&] { return jobs_.size() < kMaxQueued; });
      jobs_.push_back(Job{file, std::move(produce)});
    }
    wake_.notify_all();
  }

  void Drop(StoreFileWriter* file) {
    std::unique_lock lock(mutex_);
    std::erase_if(jobs_, [&](const Job& job) { return job.file == file; });
    idle_.notify_all();
    // A save of this file in progress finishes first.
    idle_.wait(lock, [&] { return writing_ != file; });
  }

  void FlushAll() {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] { return jobs_.empty() && writing_ == nullptr; });
  }

  void Flush(StoreFileWriter* file) {
    const LogLater log(*this);
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [&] {
      return writing_ != file && std::none_of(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.file == file; });
    });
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

 private:
  // The log is the caller's thread's: failures of the worker are logged by the next caller
  // (a save, a flush), once the worker's lock is released.
  class LogLater {
   public:
    explicit LogLater(StoreWriterThread& worker) : worker_(worker) {}
    ~LogLater() {
      std::vector<std::string> errors;
      {
        std::unique_lock lock(worker_.mutex_);
        errors.swap(worker_.errors_);
      }
      for (const auto& error : errors) Log::Error(error);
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

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
      if (jobs_.empty()) return;  // stopping, nothing left
      StoreFileWriter* file = jobs_.front().file;
      auto produce = std::move(jobs_.front().produce);
      jobs_.pop_front();
      writing_ = file;
      // Skipped when the file holds this text already (and the last save did not fail).
      std::optional<std::string> unchanged;
      if (file->lastWriteSucceeded_) unchanged = file->onDisk_;
      lock.unlock();
      std::string error;
      auto written = file->Write(produce, unchanged, error);
      produce = nullptr;  // the snapshot is released off the caller's thread too
      lock.lock();
      if (written) {
        file->lastWriteSucceeded_ = written->has_value();
        if (*written) file->onDisk_ = std::move(**written);
      }
      if (!error.empty()) errors_.push_back(std::move(error));
      writing_ = nullptr;
      idle_.notify_all();
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  struct Job {
    StoreFileWriter* file;
    StoreTextProducer produce;
  };
  static constexpr std::size_t kMaxQueued = 64;
  std::deque<Job> jobs_;
  StoreFileWriter* writing_ = nullptr;
  std::vector<std::string> errors_;  // failures not yet logged
  bool stop_ = false;
  std::thread thread_;
};

StoreFileWriter::StoreFileWriter(std::filesystem::path path, std::string storeName)
    : path_(std::move(path)), storeName_(std::move(storeName)) {}

StoreFileWriter::~StoreFileWriter() { StoreWriterThread::Instance().Flush(this); }

void StoreFileWriter::SetTextOnDisk(std::optional<std::string> text) {
  StoreWriterThread::Instance().SetTextOnDisk(this, std::move(text));
}

void StoreFileWriter::Submit(StoreTextProducer produceText) {
  if (untouched_) return;
  StoreWriterThread::Instance().Submit(this, std::move(produceText));
}

void StoreFileWriter::KeepFileUntouched() {
  untouched_ = true;
  StoreWriterThread::Instance().Drop(this);
}

bool StoreFileWriter::lastWriteSucceeded() const { return StoreWriterThread::Instance().LastWriteSucceeded(this); }

void StoreFileWriter::FlushAll() { StoreWriterThread::Instance().FlushAll(); }

std::optional<std::optional<std::string>> StoreFileWriter::Write(StoreTextProducer& produceText,
                                                                 const std::optional<std::string>& unchanged,
                                                                 std::string& error) {
  StoreText produced = produceText();
  if (!produced.refusal.empty()) {
    error = storeName_ + " not saved: " + produced.refusal + "; " + path_.string() + " keeps its previous text";
    return std::optional<std::string>();
  }
  std::string text = std::move(produced.text);
  if (unchanged == text) return std::nullopt;
  if (WriteFileAtomically(path_, text, error)) return std::optional<std::string>(std::move(text));
  error = storeName_ + " not saved: " + error;
  return std::optional<std::string>();
}

}  // namespace woffin
