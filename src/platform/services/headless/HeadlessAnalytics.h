#pragma once
// Analytics that keeps everything it is sent, in order, for tests to inspect.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsService.h"

namespace woffin {

class HeadlessAnalytics final : public AnalyticsService {
 public:
  struct Event {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    bool withParameters = false;  // sent through the parameter form (possibly with an empty list)
  };
  struct UserProperty {
    std::string name;
    std::string value;
  };

  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override {
    events_.push_back({std::string(name), parameters, true});
  }
  void LogEvent(std::string_view name) override { events_.push_back({std::string(name), {}, false}); }
  void SetUserProperty(std::string_view name, std::string_view value) override {
    userProperties_.push_back({std::string(name), std::string(value)});
  }

  const std::vector<Event>& events() const { return events_; }
  const std::vector<UserProperty>& userProperties() const { return userProperties_; }
  // The events with this name, in order.
  std::vector<Event> EventsNamed(std::string_view name) const {
    std::vector<Event> found;
    for (const Event& e : events_)
      if (e.name == name) found.push_back(e);
    return found;
  }
  // The last value set for a user property, or empty when it was never set.
  std::string LastUserProperty(std::string_view name) const {
    for (auto it = userProperties_.rbegin(); it != userProperties_.rend(); ++it)
      if (it->name == name) return it->value;
    return {};
  }
  void Clear() {
    events_.clear();
    userProperties_.clear();
  }

 private:
  std::vector<Event> events_;
  std::vector<UserProperty> userProperties_;
};

}  // namespace woffin
