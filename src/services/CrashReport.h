#pragma once
// Reporting of exceptions caught around advert and analytics SDK calls: the exception goes to
// the crash reporter, then a message "Exeption occurred in <operation>", and the game goes on.
//
//   GuardSdkCall("LoadInterstitial", [&] { mediation.LoadInterstitial(unitId); });

#include <exception>
#include <stdexcept>
#include <string_view>

namespace woffin {

void ReportSdkException(const std::exception& error, std::string_view operation);

// Runs `call`; an exception it throws is reported under `operation` and not passed on.
template <class F>
void GuardSdkCall(std::string_view operation, F&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportSdkException(error, operation);
  } catch (...) {
    ReportSdkException(std::runtime_error("an exception of unknown type"), operation);
  }
}

}  // namespace woffin
