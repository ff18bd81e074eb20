#pragma once
// The answer to the simulated ad network's consent form, remembered across runs as the device's
// user-messaging service would: `DATA_DIR/consent.json`, owner-only and rewritten atomically
// (PrivateJsonFile.h):  { "status": "obtained", "consented": true, "answered": "2027-01-02T18:00:00" }

#include <filesystem>

#include "platform/services/AdSdks.h"

namespace woffin {

// The remembered status: "obtained" once answered; unknown without a readable answer.
ConsentStatus ReadRememberedConsent(const std::filesystem::path& dataDir);
// Writes the answer (a failure costs a warning: the form is then asked again next run).
void RememberConsent(const std::filesystem::path& dataDir, ConsentStatus status, bool consented);

}  // namespace woffin
