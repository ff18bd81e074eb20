/*
 * Looks the switches up afresh at each call, so a changed setting counts from the next query, and
 * uses a default-constructed DataSetting when there is no player data manager.
 */
#include "audio/AudioSettings.h"

#include "player_data/PlayerDataManager.h"

namespace woffin {

bool AudioSettings::HasRecord() { return PlayerDataManager::HasInstance(); }

bool AudioSettings::IsOn(ETypeSettingControl control) {
  const DataSetting setting = HasRecord() ? PlayerDataManager::Instance()._setting : DataSetting{};
  switch (control) {
    case ETypeSettingControl::SOUND: return setting.enableSound;
    case ETypeSettingControl::MUSIC: return setting.enableMusic;
    case ETypeSettingControl::VIBRATE: return setting.enableVibrate;
  }
  // Reached only by a value outside the enumeration.
  return false;
}

}  // namespace woffin
