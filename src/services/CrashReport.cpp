#include "services/CrashReport.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/services/Services.h"

namespace woffin {

void ReportSdkException(const std::exception& error, std::string_view operation) {
  // The message's spelling is what the crash dashboards are filtered on.
  const std::string message = "Exeption occurred in " + std::string(operation);
  CrashReporter& reporter = Services::crashReporter();
  reporter.RecordException(error);
  reporter.Log(message);
  Log::Warning(message + ": " + error.what());
}

}  // namespace woffin
