#pragma once
// The engine's diagnostic log: info, warning and error lines. By default lines go to standard
// error; a LogCapture (tests) or another sink can take them instead.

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

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, std::string_view text);

  // Replaces the sink and returns the previous one; an empty sink restores standard error.
  static Sink SetSink(Sink sink);
  // Lines below this level are dropped (standard error only; captures see everything).
  static void SetMinimumLevel(LogLevel level);
};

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
