/*
 * Forwards vibration requests to the native bridge; starting one depends on the settings,
 * cancelling does not.
 */
#include "audio/Vibrate.h"

#include "audio/AudioSettings.h"
#include "platform/services/Services.h"

namespace woffin {

void Vibrate::Vibrated(std::int64_t miliseconds) {
  // The record is tested first because IsOn alone would answer with a default.
  if (!AudioSettings::HasRecord() || !AudioSettings::IsOn(ETypeSettingControl::VIBRATE)) return;
  Services::nativeBridge().Vibrate(miliseconds);
}

void Vibrate::Cancel() { Services::nativeBridge().CancelVibration(); }

}  // namespace woffin
