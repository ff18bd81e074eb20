#pragma once
// Asks for advertising consent through the ad network's user-messaging service when its object
// starts: the consent information is brought up to date (debug geography: the European Economic
// Area, for the registered development device), a consent form is loaded when the service has
// one, and it is shown only while consent is required. The service remembers the answer, so a
// player who has answered is not asked again; a fresh form is loaded and held after each
// answer.

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/AdSdks.h"

namespace woffin {

class GDPRScript : public Component {
 public:
  // The debug geography value of the European Economic Area.
  static constexpr int kDebugGeographyEea = 1;

  // The development device registered with the service (an account value).
  std::string testDeviceId;
  // The loaded consent form, if any.
  std::unique_ptr<ConsentForm> _consentForm;

  void Start() override;
  void OnConsentInfoUpdated(std::optional<AdError> error);
  void LoadConsentForm();
  void OnLoadConsentForm(std::unique_ptr<ConsentForm> form, std::optional<AdError> error);
  void OnShowForm(std::optional<AdError> error);

 private:
  // The form that was answered, kept until the next one arrives: its answer may come from inside it.
  std::unique_ptr<ConsentForm> answered_;
};

}  // namespace woffin
