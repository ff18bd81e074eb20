#pragma once
// A crash reporter that keeps its reports, in order, for tests to inspect.

#include <string>
#include <vector>

#include "platform/services/CrashReporter.h"

namespace woffin {

class HeadlessCrashReporter final : public CrashReporter {
 public:
  struct Report {
    enum class Kind { Exception, Message } kind;
    std::string type;  // the exception's type; empty for messages
    std::string text;  // the exception's what() or the message
  };

  void RecordException(const std::exception& error) override {
    reports_.push_back({Report::Kind::Exception, ExceptionTypeName(error), error.what()});
  }
  void Log(std::string_view message) override { reports_.push_back({Report::Kind::Message, {}, std::string(message)}); }

  const std::vector<Report>& reports() const { return reports_; }
  void Clear() { reports_.clear(); }

 private:
  std::vector<Report> reports_;
};

}  // namespace woffin
