/*
 * Compares the player's coins with a price and reports a shortfall even when there is no hub or
 * popup to show it.
 */
#include "ui/NotEnoughCoinsOffer.h"

#include "ui/PlayerRecord.h"
#include "ui/UIHandler.h"
#include "ui/UiSound.h"

namespace woffin {

bool OfferCoinsWhenShort(int price) {
  // A balance equal to the price is enough: 100 coins for a price of 100 returns false, 99 returns
  // true.
  if (PlayerRecord().coins >= price) return false;
  if (UIHandler* hub = UIHandler::instance.get(); hub != nullptr && hub->_notEnoughtCoinPanel)
    hub->_notEnoughtCoinPanel->Show();
  PlayUiSfx(AudioClipId::nope);
  return true;
}

}  // namespace woffin
