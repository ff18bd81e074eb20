#pragma once
// The crash reporter: exceptions caught around SDK calls, and the messages that name where they
// happened. Reports are kept in the order they were made.

#include <exception>
#include <string_view>

namespace woffin {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void RecordException(const std::exception& error) = 0;
  virtual void Log(std::string_view message) = 0;
};

// The readable type name of an exception ("std::runtime_error").
std::string ExceptionTypeName(const std::exception& error);

}  // namespace woffin
