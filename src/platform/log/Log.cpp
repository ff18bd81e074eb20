#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>
#include <system_error>

#include "platform/clock/Iso8601.h"
#include "platform/files/PrivateFile.h"

namespace woffin {

namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink;
  return sink;
}
LogLevel& MinimumLevel() {
  static LogLevel level = LogLevel::Warning;
  return level;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

// The log file and its rotation. Lines may come from more than one thread (a report written while
// a sound loads): one lock keeps them whole.
struct LogFile {
  std::mutex lock;
  PrivateFile file;
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::uintmax_t maxBytes = kLogFileMaxBytes;

  // Moves the full file aside and begins a new one; on failure the file stays closed.
  void Rotate() {
    file.Close();
    std::error_code ec;
    std::filesystem::path old = path;
    old += ".1";
    std::filesystem::rename(path, old, ec);
    std::string error;
    if (ec || !file.OpenForAppend(path, error)) {
      file.Close();
      return;
    }
    size = file.Size();
  }

  void Append(LogLevel level, std::string_view text) {
    std::lock_guard<std::mutex> guard(lock);
    if (!file.is_open()) return;
    std::string line = ToIso8601(DateTime::UtcNow(), IsoFraction::None) + " [" + LevelName(level) + "] ";
    line.append(text);
    line += '\n';
    if (file.Append(line)) size += line.size();
    if (size >= maxBytes) Rotate();
  }
};

// Never destroyed: a line logged by another static object's destructor at exit still finds it.
LogFile& TheFile() {
  static LogFile* file = new LogFile;
  return *file;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  TheFile().Append(level, text);
  if (auto& sink = CurrentSink()) {
    sink(level, text);
    return;
  }
  if (level < MinimumLevel()) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::Record(LogLevel level, std::string_view text) { TheFile().Append(level, text); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }
LogLevel Log::GetMinimumLevel() { return MinimumLevel(); }

bool Log::OpenFile(const std::filesystem::path& path, std::string& error, std::uintmax_t maxBytes) {
  LogFile& log = TheFile();
  std::lock_guard<std::mutex> guard(log.lock);
  log.file.Close();
  log.path = path;
  log.maxBytes = maxBytes;
  if (!log.file.OpenForAppend(path, error)) return false;
  log.size = log.file.Size();
  // A file left full by an earlier run is moved aside before this run's first line.
  if (log.size >= maxBytes) log.Rotate();
  if (!log.file.is_open()) {
    error = path.string() + ": cannot begin a new log file";
    return false;
  }
  return true;
}

void Log::CloseFile() {
  LogFile& log = TheFile();
  std::lock_guard<std::mutex> guard(log.lock);
  log.file.Close();
}

bool OpenLogFile(const std::filesystem::path& dataDir) {
  std::string error;
  if (Log::OpenFile(dataDir / kLogFileName, error)) return true;
  Log::Warning("no log file: " + error);
  return false;
}

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace woffin
