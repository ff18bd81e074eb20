#include "platform/log/Log.h"

#include <cstdio>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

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
// a sound loads): one lock keeps them whole. What the file itself has to warn about (something
// moved out of its way, a rotation that failed) is collected under the lock and logged after it,
// so that the warning reaches the file too.
struct LogFile {
  std::mutex lock;
  PrivateFile file;
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::uintmax_t maxBytes = kLogFileMaxBytes;

  // Opens `at` for appending; false with `error` set when it cannot.
  bool Open(const std::filesystem::path& at, std::string& error, std::vector<std::string>& warnings) {
    std::optional<MovedAside> moved;
    const bool opened = file.OpenForAppend(at, error, moved);
    if (moved) warnings.push_back(moved->Warning());
    size = file.Size();
    return opened;
  }

  // Moves the full file aside to NAME.1 and begins a new one; on failure the file stays closed.
  void Rotate(std::vector<std::string>& warnings) {
    file.Close();
    std::filesystem::path old = path;
    old += ".1";
    // The rename would replace a link or a FIFO at NAME.1: it is kept aside first instead.
    std::optional<MovedAside> moved;
    std::string error;
    const bool cleared = ClearForPrivateFile(old, moved, error);
    if (moved) warnings.push_back(moved->Warning());
    std::error_code ec;
    if (cleared) std::filesystem::rename(path, old, ec);
    if (!cleared || ec) {
      warnings.push_back("the log " + path.string() + " cannot be moved to " + old.string() + ": " +
                         (cleared ? ec.message() : error) + "; this run's later lines are not kept in a file");
      return;
    }
    if (!Open(path, error, warnings)) {
      file.Close();
      warnings.push_back("no log file after moving the full one aside: " + error);
    }
  }

  void Append(LogLevel level, std::string_view text, std::vector<std::string>& warnings) {
    std::lock_guard<std::mutex> guard(lock);
    if (!file.is_open()) return;
    std::string line = ToIso8601(DateTime::UtcNow(), IsoFraction::None) + " [" + LevelName(level) + "] ";
    line.append(text);
    file.AppendLine(line);
    size = file.Size();
    if (size >= maxBytes) Rotate(warnings);
  }
};

// Never destroyed: a line logged by another static object's destructor at exit still finds it.
LogFile& TheFile() {
  static LogFile* file = new LogFile;
  return *file;
}

// Appends to the file, then logs what the file had to warn about.
void AppendToFile(LogLevel level, std::string_view text) {
  std::vector<std::string> warnings;
  TheFile().Append(level, text, warnings);
  for (const std::string& warning : warnings) Log::Warning(warning);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  AppendToFile(level, text);
  if (auto& sink = CurrentSink()) {
    sink(level, text);
    return;
  }
  if (level < MinimumLevel()) return;
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::Record(LogLevel level, std::string_view text) { AppendToFile(level, text); }

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { MinimumLevel() = level; }
LogLevel Log::GetMinimumLevel() { return MinimumLevel(); }

bool Log::OpenFile(const std::filesystem::path& path, std::string& error, std::uintmax_t maxBytes) {
  LogFile& log = TheFile();
  std::vector<std::string> warnings;
  bool opened = false;
  {
    std::lock_guard<std::mutex> guard(log.lock);
    log.file.Close();
    log.path = path;
    log.maxBytes = maxBytes;
    opened = log.Open(path, error, warnings);
    // A file left full by an earlier run is moved aside before this run's first line.
    if (opened && log.size >= maxBytes) log.Rotate(warnings);
    if (opened && !log.file.is_open()) {
      error = path.string() + ": cannot begin a new log file";
      opened = false;
    }
  }
  for (const std::string& warning : warnings) Log::Warning(warning);
  return opened;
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
