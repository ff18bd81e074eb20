/*
 * Walks through the consent steps as a chain of SDK callbacks: update the information, load a
 * form, show it if consent is required, then load another once it is dismissed. An error at a step
 * is logged and ends the chain, with no retry here. The callbacks reach the component through a
 * Ref, so an answer that finds it gone is ignored.
 */
#include "ads/GDPRScript.h"

#include "platform/log/Log.h"
#include "platform/scene/Ref.h"

namespace woffin {

void GDPRScript::Start() {
  ConsentRequestParameters parameters;
  parameters.tagForUnderAgeOfConsent = false;
  parameters.debugGeography = kDebugGeographyEea;
  parameters.testDeviceHashedIds = {testDeviceId};
  Ref<GDPRScript> self(this);
  AdSdks::network().RequestConsentInfoUpdate(parameters, [self](std::optional<AdError> error) {
    if (GDPRScript* script = self.get()) script->OnConsentInfoUpdated(std::move(error));
  });
}

void GDPRScript::OnConsentInfoUpdated(std::optional<AdError> error) {
  if (error) {
    Log::Error(error->message);
    return;
  }
  if (AdSdks::network().IsConsentFormAvailable()) LoadConsentForm();
}

void GDPRScript::LoadConsentForm() {
  Ref<GDPRScript> self(this);
  AdSdks::network().LoadConsentForm([self](std::unique_ptr<ConsentForm> form, std::optional<AdError> error) {
    if (GDPRScript* script = self.get()) script->OnLoadConsentForm(std::move(form), std::move(error));
  });
}

void GDPRScript::OnLoadConsentForm(std::unique_ptr<ConsentForm> form, std::optional<AdError> error) {
  if (error) {
    Log::Error(error->message);
    return;
  }
  // The old form is moved aside before the new one takes its place; plain assignment would destroy
  // it, perhaps while its own callback is running.
  answered_ = std::move(_consentForm);
  _consentForm = std::move(form);
  if (AdSdks::network().GetConsentStatus() != ConsentStatus::Required || !_consentForm) return;
  Ref<GDPRScript> self(this);
  _consentForm->Show([self](std::optional<AdError> shown) {
    if (GDPRScript* script = self.get()) script->OnShowForm(std::move(shown));
  });
}

void GDPRScript::OnShowForm(std::optional<AdError> error) {
  if (error) {
    Log::Error(error->message);
    return;
  }
  // The new form is shown again if the status is still Required; otherwise it is just held, which
  // ends the loop.
  LoadConsentForm();
}

}  // namespace woffin
