/*
 * Keeps the consent form's answer in one small JSON document and reads back only whether it was
 * obtained. An absent or unreadable document, a status that is missing or not text, and any name
 * other than "obtained" all come back as Unknown.
 */
#include "platform/services/desktop/ConsentFile.h"

#include "platform/clock/Iso8601.h"
#include "platform/log/Log.h"
#include "platform/services/desktop/PrivateJsonFile.h"

namespace woffin {

namespace {
constexpr const char* kFileName = "consent.json";
// RememberConsent indexes this table by the status's numeric value and the reader compares with
// entry 3, so the order must follow ConsentStatus; a shifted entry would turn a kept answer into
// Unknown.
constexpr const char* kStatusNames[] = {"unknown", "not_required", "required", "obtained"};
}  // namespace

ConsentStatus ReadRememberedConsent(const std::filesystem::path& dataDir) {
  const std::optional<nlohmann::ordered_json> document = ReadPrivateJson(dataDir / kFileName);
  if (!document) return ConsentStatus::Unknown;
  const auto status = document->find("status");
  if (status == document->end() || !status->is_string()) return ConsentStatus::Unknown;
  // Only an answer is remembered; whether one is required is the service's to work out each run.
  return status->get<std::string>() == kStatusNames[3] ? ConsentStatus::Obtained : ConsentStatus::Unknown;
}

void RememberConsent(const std::filesystem::path& dataDir, ConsentStatus status, bool consented) {
  const nlohmann::ordered_json document{{"status", kStatusNames[static_cast<int>(status)]},
                                        {"consented", consented},
                                        {"answered", ToIso8601(DateTime::Now(), IsoFraction::None)}};
  std::string error;
  if (!WritePrivateJson(dataDir / kFileName, document, error)) Log::Warning("consent: the answer could not be kept: " + error);
}

}  // namespace woffin
