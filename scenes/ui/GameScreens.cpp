#include "scenes/ui/GameScreens.h"

#include <vector>

#include "ads/MoreAndNative.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "rewards/DailyCoinUtility.h"
#include "rewards/FreeCoinPanel.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "rewards/RemoveAdsPanel.h"
#include "scenes/ui/FreeCoinScreen.h"
#include "scenes/ui/LanguageScreen.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/NotEnoughCoinsScreen.h"
#include "scenes/ui/OptionsScreen.h"
#include "scenes/ui/RemoveAdsScreen.h"
#include "rewards/DailyBonusUtility.h"
#include "rewards/PopupDailyBonus.h"
#include "scenes/ui/DailyBonusScreen.h"
#include "rewards/PopupSpin.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/ShopScreen.h"
#include "scenes/ui/SkinProgressScreen.h"
#include "scenes/ui/UiKit.h"
#include "ui/BonusLevelPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/FinalGameUI.h"
#include "ui/InGameOverlay.h"
#include "ui/LeaderboardPanel.h"
#include "ui/LoseLevelPanel.h"
#include "ui/MainMenu.h"
#include "ui/OptionsPanel.h"
#include "ui/PopupExit.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/PopupSelectLevel.h"
#include "ui/SaveFailedToast.h"
#include "ui/ShopPanel.h"
#include "ui/UIHandler.h"
#include "ui/UiStateControl.h"
#include "skins/GetSkinPanel.h"
#include "skins/NewSkinPanel.h"

namespace woffin {

using namespace screen_parts;

namespace {

// Must stay below the 1000 of the transition overlay's canvas, or the panels would show through
// while a level is swapped.
constexpr int kScreensSortingOrder = 10;
constexpr float kBackdropDepth = 5;     // behind the level's field
constexpr int kBackdropSorting = -200;  // under the level's own background

// Gives null both when nothing lies on the path and when the object there has no Button, so a
// renamed object becomes an empty reference without any message here.
Button* ButtonAt(GameObject& root, const char* path) {
  GameObject* go = root.Find(path);
  return go != nullptr ? go->GetComponent<Button>() : nullptr;
}

// Adds the action beside the listeners the button already has. When the path leads to no button,
// the action is dropped silently.
void OnClick(GameObject& root, const char* path, Delegate<> action) {
  if (Button* b = ButtonAt(root, path)) b->onClick() += std::move(action);
}

}  // namespace

GameScreens BuildGameScreens(ILevelSequence* levels, IUiAdverts& adverts, GameObject* parent) {
  GameScreens s;

  GameObject& backdrop = GameObject::Create("Backdrop", parent);
  backdrop.transform().SetLocalPosition({0, 0, kBackdropDepth});
  auto& backdropSprite = backdrop.AddComponent<SpriteRenderer>();
  backdropSprite.SetSize({10.8f, 19.2f});
  backdropSprite.SetSortingOrder(kBackdropSorting);
  backdrop.SetActive(false);

  GameObject& root = GameObject::Create("Screens", parent);
  root.AddComponent<Canvas>().SetSortingOrder(kScreensSortingOrder);
  root.AddComponent<RectTransform>();
  GameObject::Create("EventSystem", parent).AddComponent<EventSystem>();
  // Before the screens: their builders bind their texts to it.
  s.languageControl = &BuildLanguageControl(root);

  // Draw order: the overlay under the menu, the panels over both, the popups on top.
  s.overlay = &BuildOverlay(root, adverts);
  s.menu = &BuildMainMenu(root);
  s.complete = &BuildCompletePanel(root, adverts);
  s.fail = &BuildFailPanel(root);
  s.bonus = &BuildBonusPanel(root, adverts);
  s.final = &BuildFinalPanel(root);
  s.skinProgress = &BuildSkinProgressPanel(root, adverts);
  s.select = &BuildSelectLevelPopup(root);
  s.leaderboard = &BuildLeaderboard(root);
  s.shop = &BuildShopPanel(root, adverts);
  s.options = &BuildOptionsPanel(root);
  s.removeAds = &BuildRemoveAdsPopup(root, adverts);
  s.dailyBonus = &BuildDailyBonusPopup(root, adverts);
  s.spin = &BuildSpinPopup(root, adverts);
  s.freeCoins = &BuildFreeCoinPopup(root, adverts);
  s.notEnoughCoins = &BuildNotEnoughCoinsPopup(root, adverts);
  s.newSkin = &BuildNewSkinPopup(root, adverts);
  s.rate = &BuildRatePopup(root);
  s.exit = &BuildExitPopup(root);
  // Over the skin-progress panel, which stays open beneath it.
  s.noInternet = &BuildNoInternetPopup(root);
  // Over the options panel, whose "Language" button opens it.
  s.language = &BuildLanguagePicker(root);
  OnClick(root, "Options/Frame/Language", Delegate<>::Bind(s.language, &SelectLanguage::Show));
  s.saveFailed = &BuildSaveFailedToast(root);  // over everything, taking no presses

  GameObject& hubObject = GameObject::Create("UIHandler", parent);
  auto& backKey = hubObject.AddComponent<UiStateControl>();
  auto& hub = hubObject.AddComponent<UIHandler>(adverts);
  s.hub = &hub;
  s.backKey = &backKey;

  s.menu->_levelHandler = levels;
  s.menu->background = &backdropSprite;
  s.menu->dailyCoinAvailable = &DailyCoinUtility::Available;
  s.complete->uIHandler = &hub;
  s.complete->skinPanel = s.skinProgress;
  s.complete->shopPanel = s.shop;
  s.shop->SkinChosen += Delegate<>::Bind(s.menu, &MainMenu::FollowChosenSkins);
  s.complete->popupRate = s.rate;
  s.complete->TargetCoinPosition = root.Find("Overlay/Band/Coins/CoinIcon")->GetComponent<RectTransform>();
  s.overlay->_ui = &hub;
  s.languageControl->mainMenu = s.menu;
  s.languageControl->inGameOverlay = s.overlay;
  s.skinProgress->uIHandler = &hub;
  s.skinProgress->popupNoInternet = &s.noInternet->gameObject();

  GameObject& menu = s.menu->gameObject();
  hub._levelHandler = levels;
  hub._uiState = &backKey;
  hub._mainMenu = s.menu;
  hub._completePanel = s.complete;
  hub._loseLevelPanel = s.fail;
  hub._bonusLevelPanel = s.bonus;
  hub._gameOverlay = s.overlay;
  hub._restartFailedButton = ButtonAt(root, "FailPanel/Frame/Retry");
  hub._backwardButtons = {ButtonAt(root, "FailPanel/Frame/Menu"), ButtonAt(root, "Overlay/Band/Menu")};
  hub._skipLevelButtons = {ButtonAt(root, "FailPanel/Frame/Skip"), ButtonAt(root, "Overlay/Band/Skip")};
  hub._resetLinesButton = ButtonAt(root, "Overlay/Band/Restart");
  hub._shopButton = ButtonAt(menu, "Buttons/Shop");
  hub._shopPanel = s.shop;
  hub._optionsPanel = s.options;
  hub._optionsButton = ButtonAt(menu, "Options");
  hub._helpButton = ButtonAt(root, "Overlay/Band/Hint");
  hub._finalGameUI = s.final;
  hub.listTxtVersion = {menu.Find("Version")->GetComponent<Text>()};
  hub._notEnoughtCoinPanel = s.notEnoughCoins;
  hub.removeAds = s.removeAds;
  hub._removeADsButtons = {ButtonAt(menu, "NoAds"), ButtonAt(root, "Overlay/Band/NoAds")};
  hub._selectLevelPopup = &s.select->gameObject();
  hub.listPopupRandom = {&s.dailyBonus->gameObject(), &s.spin->gameObject()};

  // The options button of the overlay opens the same panel as the menu's.
  OnClick(root, "Overlay/Band/Options", Delegate<>::Bind(&hub, &UIHandler::OpenOptionsPanel));
  OnClick(menu, "Buttons/Levels", Delegate<>::Bind(&hub, &UIHandler::ShowPopupSelectLevel));
  OnClick(menu, "Buttons/DailyBonus", Delegate<>::Bind(s.dailyBonus, &PopupDailyBonus::Show));
  s.menu->dailyBonusAvailable = &DailyBonusUtility::Available;
  OnClick(menu, "Buttons/FreeCoins", Delegate<>::Bind(s.freeCoins, &FreeCoinPanel::ShowPanel));
  OnClick(menu, "Buttons/LuckySpin", Delegate<>::Bind(s.spin, &PopupSpin::Show));
  OnClick(menu, "Buttons/Leaderboard", Delegate<>::Bind(s.leaderboard, &LeaderboardPanel::Open));
  OnClick(menu, "Privacy", Delegate<>::Bind(s.menu, &MainMenu::OpenPolicy));

  backKey.playingSetting = s.options;
  backKey.popupExit = &s.exit->gameObject();
  // The options come last: a popup opened over them closes first. Listed here, they close on the
  // menu as in play, before the back key would open the exit popup over them.
  backKey.listPopup = {&s.select->gameObject(),     &s.leaderboard->gameObject(), &s.shop->gameObject(),
                       &s.removeAds->gameObject(),  &s.dailyBonus->gameObject(),  &s.spin->gameObject(),
                       &s.freeCoins->gameObject(),  &s.notEnoughCoins->gameObject(), &s.rate->gameObject(),
                       &s.newSkin->gameObject(),    &s.language->gameObject(),   &s.options->gameObject()};
  // The popups opened over the menu and the level-end panels keep the medium rectangle off their
  // lower buttons while they are open (the shop takes it away and back itself).
  std::vector<Ref<GameObject>> overPanels = backKey.listPopup;
  overPanels.insert(overPanels.end(), {&s.exit->gameObject(), &s.noInternet->gameObject()});
  std::erase_if(overPanels, [&s](const Ref<GameObject>& popup) { return popup.get() == &s.shop->gameObject(); });
  for (const Ref<GameObject>& popup : overPanels) {
    auto& clear = popup->AddComponent<MoreAndNative>();
    clear.enableShowRectangle = false;
    clear.hideOnDisable = false;
  }
  // While a level's end is on screen the player answers it with its own buttons.
  backKey.listPupupCantBack = {&s.complete->gameObject(), &s.bonus->gameObject(), &s.skinProgress->gameObject()};

  // The game opens on the level: the hub's first frame runs the play action.
  menu.SetActive(false);
  return s;
}

}  // namespace woffin
