#pragma once
// Analytics written to DATA_DIR/analytics.jsonl, one JSON object per line, in the order sent:
//   {"time": ISO text, "event": name, "params": [[name, value], ...]}
//   {"time": ISO text, "user_property": name, "value": text}
// Values are JSON strings, numbers or null; events without parameters have "params": []. The
// time is the current clock's, in UTC to the millisecond (JsonLinesFile::StampedLine).

#include <filesystem>

#include "platform/services/AnalyticsService.h"
#include "platform/services/desktop/JsonLinesFile.h"

namespace woffin {

class JsonlAnalytics final : public AnalyticsService {
 public:
  explicit JsonlAnalytics(const std::filesystem::path& dataDir);

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void LogEvent(std::string_view name) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  JsonLinesFile file_;
};

}  // namespace woffin
