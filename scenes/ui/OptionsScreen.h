#pragma once
// The options panel and the small popups: the rating popup, the exit popup and the no-internet
// popup, each built under the screens' canvas `root`, hidden until opened. The links they open
// (the support address, the store page) are settings the game scene hands them afterwards.

#include "platform/scene/GameObject.h"

namespace woffin {

class OptionsPanel;
class PopupExit;
class PopupNoInternet;
class PopupRate;

namespace screen_parts {

// Rows for music, sound and vibration (a tap anywhere on a row flips its switch), the language
// button ("Language"), the support mail ("Contact us") and the close cross.
OptionsPanel& BuildOptionsPanel(GameObject& root);
// Five stars over "Rate" and "Later"; all five lit when it opens.
PopupRate& BuildRatePopup(GameObject& root);
// "Quit" and "Stay".
PopupExit& BuildExitPopup(GameObject& root);
// The crossed-out signal and "OK".
PopupNoInternet& BuildNoInternetPopup(GameObject& root);

}  // namespace screen_parts
}  // namespace woffin
