#pragma once
// The three switches of the settings record as the audio code reads them. Without a player data
// manager there is no record: effects then follow the record's defaults (on), while music and
// vibration, whose rules ask for the record, stay off.

#include "core/ETypeSettingControl.h"

namespace woffin {

struct AudioSettings {
  static bool HasRecord();
  // The switch in the record, or the record's default when there is none.
  static bool IsOn(ETypeSettingControl control);
};

}  // namespace woffin
