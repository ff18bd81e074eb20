#pragma once
// Which switch of the settings record a toggle drives: SOUND is DataSetting.enableSound, MUSIC
// is DataSetting.enableMusic, VIBRATE is DataSetting.enableVibrate.

namespace woffin {

enum class ETypeSettingControl { SOUND = 0, MUSIC = 1, VIBRATE = 2 };

}  // namespace woffin
