/*
 * Switches a step's coin and claimed objects as opposites and swaps its background, skipping unset
 * references.
 */
#include "rewards/FreeCoinUnit.h"

namespace woffin {

void FreeCoinUnit::SetState(bool isclaimed) {
  if (_coinObj) _coinObj->SetActive(!isclaimed);
  if (_claimedObj) _claimedObj->SetActive(isclaimed);
}

void FreeCoinUnit::SetSprite(const std::string& spr) {
  if (_bg) _bg->SetSprite(spr);
}

}  // namespace woffin
