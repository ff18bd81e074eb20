#pragma once
// The engine's diagnostic log: info, warning and error lines. The terminal (standard error)
// shows warnings and errors by default (SetMinimumLevel(Info) shows everything); a LogCapture
// (tests) or another sink can take the lines instead. When a log file is open, every line of
// every level also goes there, with its time and level, whatever the terminal shows.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace woffin {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

// A log file past this size is moved aside to NAME.1 (replacing the older one) and begun anew,
// so the data folder holds at most about twice this much log.
inline constexpr std::uintmax_t kLogFileMaxBytes = 1024 * 1024;

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);
  // To the log file only: for a message its caller has already put on the terminal in its own
  // words ("woffin: no display ...").
  static void Record(LogLevel level, std::string_view text);

  // Replaces the sink and returns the previous one; an empty sink restores standard error.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped (standard error only; captures and the file see
  // everything). Warning unless set.
  static void SetMinimumLevel(LogLevel level);
  static LogLevel GetMinimumLevel();

  // Appends every later line to `path` (created 0600, tightened if wider, rotated at
  // `maxBytes`); false, with `error` set, when the file cannot be opened (the log then goes on
  // without a file).
  static bool OpenFile(const std::filesystem::path& path, std::string& error,
                       std::uintmax_t maxBytes = kLogFileMaxBytes);
  static void CloseFile();
};

// The data folder's log: DATA_DIR/woffin.log. Opens it for every later line; a folder where it
// cannot be written costs one warning and the game goes on logging to the terminal only.
inline constexpr const char* kLogFileName = "woffin.log";
bool OpenLogFile(const std::filesystem::path& dataDir);

// Collects every line logged while it lives; restores the previous sink when destroyed.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogLine>& lines() const { return lines_; }
  bool Contains(LogLevel level, std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<LogLine> lines_;
  Log::Sink previous_;
};

}  // namespace woffin
