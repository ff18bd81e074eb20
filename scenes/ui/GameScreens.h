#pragma once
// The screens of the game scene, built under one canvas ("Screens") with every reference of the
// hub, the panels and the back key wired: the in-level overlay, the main menu, the level-end
// panels, the bonus offer, the end-of-game panel, the level-select popup, the leaderboard, the
// free-coin and ad-free period offers, the daily bonus, the lucky wheel, the skin-progress panel and
// the new-skin popup, the options panel, the rating, exit and no-internet popups, the language
// picker (opened from the options), the shop, and over them all the toast that says the player's
// progress could not be saved.

#include "platform/scene/GameObject.h"
#include "ui/ILevelSequence.h"
#include "ui/UiAdverts.h"

namespace woffin {

class BonusLevelPanel;
class ChangeLanguageControl;
class CompleteLevelPanel;
class FreeCoinPanel;
class GetSkinPanel;
class FinalGameUI;
class InGameOverlay;
class LeaderboardPanel;
class LoseLevelPanel;
class MainMenu;
class NewSkinPanel;
class NotEnoughtCoinPanel;
class OptionsPanel;
class PopupExit;
class PopupNoInternet;
class PopupRate;
class PopupDailyBonus;
class PopupSelectLevel;
class SaveFailedToast;
class ShopPanel;
class SelectLanguage;
class RemoveAdsPanel;
class PopupSpin;
class UIHandler;
class UiStateControl;

struct GameScreens {
  UIHandler* hub = nullptr;
  UiStateControl* backKey = nullptr;
  MainMenu* menu = nullptr;
  InGameOverlay* overlay = nullptr;
  CompleteLevelPanel* complete = nullptr;
  LoseLevelPanel* fail = nullptr;
  BonusLevelPanel* bonus = nullptr;
  FinalGameUI* final = nullptr;
  PopupSelectLevel* select = nullptr;
  LeaderboardPanel* leaderboard = nullptr;
  ShopPanel* shop = nullptr;
  OptionsPanel* options = nullptr;
  GetSkinPanel* skinProgress = nullptr;
  NewSkinPanel* newSkin = nullptr;
  RemoveAdsPanel* removeAds = nullptr;
  PopupDailyBonus* dailyBonus = nullptr;
  PopupSpin* spin = nullptr;
  FreeCoinPanel* freeCoins = nullptr;
  PopupRate* rate = nullptr;
  PopupExit* exit = nullptr;
  PopupNoInternet* noInternet = nullptr;
  SelectLanguage* language = nullptr;
  ChangeLanguageControl* languageControl = nullptr;
  NotEnoughtCoinPanel* notEnoughCoins = nullptr;
  SaveFailedToast* saveFailed = nullptr;
};

// Builds the screens (inside the caller's build scope) under `parent` (roots when null) for the
// level sequence `levels` (kept by the hub and the menu; it must outlive them) and with the
// interstitials and rewarded adverts of `adverts` (kept by the hub, the overlay, the complete
// panel and the bonus offer; it must outlive them). The menu starts hidden and the overlay
// shown: the hub's first frame runs the play action, so the game opens on the current level.
// The level sequence holds the hub while both live: build them under one root, so that taking
// the scene down disables the sequence before the hub goes.
GameScreens BuildGameScreens(ILevelSequence* levels, IUiAdverts& adverts, GameObject* parent = nullptr);

}  // namespace woffin
