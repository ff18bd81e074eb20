#pragma once
// The sound settings.

namespace woffin {

struct DataSetting {
  bool enableMusic = true;
  bool enableSound = true;
  bool enableVibrate = true;

  bool operator==(const DataSetting&) const = default;
};

}  // namespace woffin
