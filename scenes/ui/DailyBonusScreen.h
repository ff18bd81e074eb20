#pragma once
// The daily bonus popup ("DailyBonus"): the coin balance, the seven day cards of the calendar,
// the countdown, the plain and the doubled claim and the close button ("Frame/Close").

#include "platform/scene/GameObject.h"
#include "ui/UiAdverts.h"

namespace woffin {

class PopupDailyBonus;

namespace screen_parts {

// Builds the popup, hidden, under the screens' canvas `root`; its doubled claim asks `adverts`
// (which must outlive it) for a rewarded advert.
PopupDailyBonus& BuildDailyBonusPopup(GameObject& root, IUiAdverts& adverts);

}  // namespace screen_parts
}  // namespace woffin
