/*
 * Turns each analytics call into one stamped JSON object and appends it to analytics.jsonl, where
 * an "event" or "user_property" key tells the kinds of line apart.
 */
#include "platform/services/desktop/JsonlAnalytics.h"

namespace woffin {

namespace {
nlohmann::ordered_json ToJson(const AnalyticsValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return nullptr;
}
}  // namespace

JsonlAnalytics::JsonlAnalytics(const std::filesystem::path& dataDir) : file_(dataDir / "analytics.jsonl") {}

void JsonlAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json line = JsonLinesFile::StampedLine();
  line["event"] = name;
  // Set before the loop, so an empty list still writes [] instead of leaving the key out.
  line["params"] = nlohmann::ordered_json::array();
  // Each pair becomes a two-element array such as ["level", 3.0], so order and repeated names
  // survive.
  for (const AnalyticsParameter& p : parameters) line["params"].push_back({p.name, ToJson(p.value)});
  file_.Append(line);
}

void JsonlAnalytics::LogEvent(std::string_view name) { LogEvent(name, {}); }

void JsonlAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  nlohmann::ordered_json line = JsonLinesFile::StampedLine();
  line["user_property"] = name;
  line["value"] = value;
  file_.Append(line);
}

}  // namespace woffin
