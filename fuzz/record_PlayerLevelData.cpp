// The "PlayerLevelData" record inside the preferences store (see FuzzRecord.h).

#include "FuzzRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return woffin::fuzz::LoadRecord(woffin::keys::PlayerLevelData, &woffin::ReadPlayerLevelData, data, size);
}
