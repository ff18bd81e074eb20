#pragma once
// The analytics service the game reports to: events by name, with or without an ordered list of
// named parameters, and user properties. Sending is fire-and-forget; an implementation never
// throws into the game and never makes it wait.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace woffin {

// A parameter's value: text, a number, or absent (sent as null).
using AnalyticsValue = std::variant<std::monostate, std::string, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;

  // Text that may be absent: an empty optional is sent as null.
  static AnalyticsParameter Text(std::string name, std::optional<std::string> value) {
    if (!value) return {std::move(name), std::monostate{}};
    return {std::move(name), std::move(*value)};
  }
  static AnalyticsParameter Number(std::string name, double value) { return {std::move(name), value}; }

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  // Parameters are sent in the order given.
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void LogEvent(std::string_view name) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

}  // namespace woffin
