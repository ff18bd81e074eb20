/*
 * The hub between the game's buttons, its panels and the level. Button handlers are attached while
 * the hub is enabled and turn presses into panel changes, player record updates, calls to the
 * level handler, or events such as NextClicked that others act on. Restarting, skipping and
 * returning to the menu first go through an advert, and their real work sits in its callback.
 * Panels and the level handler may be unset, in which case their step is skipped.
 */
#include "ui/UIHandler.h"

#include <string>

#include "ads/AdSurfaces.h"
#include "gameplay/LevelBonusUtility.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "player_data/PlayerDataManager.h"
#include "services/TrackingClass.h"
#include "ui/BonusLevelPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/FinalGameUI.h"
#include "ui/InGameOverlay.h"
#include "ui/LoseLevelPanel.h"
#include "ui/MainMenu.h"
#include "ui/OptionsPanel.h"
#include "ui/PlayerRecord.h"
#include "ui/PopupSelectLevel.h"
#include "ui/RemoveAdsOffer.h"
#include "ui/ShopPanel.h"
#include "ui/UiSound.h"
#include "ui/UiStateControl.h"

namespace woffin {

namespace {

// Both are in seconds.
constexpr float kCompletePanelFade = 1;
constexpr float kBannerWait = 0.5f;

}  // namespace

void UIHandler::Awake() { instance = this; }

void UIHandler::OnDestroy() {
  // Cleared only if it still points here, so a hub that has since taken over the pointer keeps it.
  if (instance.get() == this) instance = nullptr;
}

// ---- level flow

void UIHandler::ChangeCompletePanelState(bool state) { completePanelRoutine_ = StartCoroutine(CompletePanelWaiter(state)); }

// Fades the level-complete panel in after `_delay`, or out at once. Without a CanvasGroup on the
// panel it does nothing, not even switch the object on or off.
Routine UIHandler::CompletePanelWaiter(bool state) {
  if (!_completePanel) co_return;
  GameObject& panel = _completePanel->gameObject();
  CanvasGroup* group = panel.GetComponent<CanvasGroup>();
  if (group == nullptr) co_return;
  const Ref<CanvasGroup> groupRef(group);
  // The tween outlives this call, so its accessors hold a Ref and turn harmless if the group is
  // destroyed during the fade.
  auto getAlpha = [groupRef] { return groupRef ? groupRef->alpha() : 0.0f; };
  auto setAlpha = [groupRef](float a) {
    if (groupRef) groupRef->SetAlpha(a);
  };
  if (state) {
    // Made transparent before the panel is activated, so it does not flash at full strength before
    // fading in.
    group->SetAlpha(0);
    co_await Wait(_delay);
    // The panel may have been destroyed during the wait. The group sits on the same object, so
    // this check also covers the use of `panel` below.
    if (!groupRef) co_return;
    panel.SetActive(true);
    Fade(*groupRef, getAlpha, setAlpha, 1, kCompletePanelFade);
  } else {
    group->SetAlpha(1);
    const Ref<GameObject> panelRef(&panel);
    // The object is switched off only when the fade completes; doing it now would make the panel
    // vanish without one.
    Fade(*group, getAlpha, setAlpha, 0, kCompletePanelFade).OnComplete([panelRef] {
      if (panelRef) panelRef->SetActive(false);
    });
  }
}

// Also the end of a rewarded level skip, so a change here affects both.
void UIHandler::OnNextButtonClick() {
  NextClicked.Invoke();
  CloseLoseLevelPanel();
  PlayClickSound();
  if (_mainMenu) _mainMenu->ShowBackground();
}

void UIHandler::OnRestartButtonClick() {
  // The advert may end after the hub is gone; the Ref lets the callback notice that and do
  // nothing.
  const Ref<UIHandler> self(this);
  adverts_.ShowAdUnit(
      [self] {
        if (!self) return;
        self->RestartClicked.Invoke();
        PlayClickSound();
        TrackingClass::LevelActionTracking("btn_replay", LevelBonusUtility::onBonusLevel);
      },
      "btn_replay");
}

void UIHandler::OnSkipLevelButton() {
  PlayClickSound();
  if (_levelHandler != nullptr) {
    _levelHandler->OffTut();
    if (PlayerRecord().currentLV == _levelHandler->CountLevels()) PlayerDataManager::Instance().ChangeCurrentLevel(1);
  }
  const Ref<UIHandler> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        if (self) self->OnRewardSkipLevel();
      },
      "skip_btn");
  // Logged once the advert has been asked for, whether or not the reward is granted.
  TrackingClass::LevelActionTracking("skip_btn", LevelBonusUtility::onBonusLevel);
}

void UIHandler::OnRewardSkipLevel() { OnNextButtonClick(); }

void UIHandler::ClosePanelAndOpenMainMenu() {
  const Ref<UIHandler> self(this);
  adverts_.ShowAdUnit(
      [self] {
        if (self) self->ReturnToMainMenu();
      },
      "button_backtomenu");
}

// The level is destroyed before the menu comes up, and BackwardClicked is raised only after the
// panels and the playing state have changed, so its listeners see the menu state.
void UIHandler::ReturnToMainMenu() {
  if (_levelHandler != nullptr) _levelHandler->DestroyLevel();
  PlayClickSound();
  if (_completePanel) _completePanel->gameObject().SetActive(false);
  CloseLoseLevelPanel();
  if (_mainMenu) _mainMenu->Show();
  ShowNextPopupOfRotation();
  // Comes after Show, so the background ends up hidden whatever Show did with it.
  if (_mainMenu && _mainMenu->background) _mainMenu->background->gameObject().SetActive(false);
  ActiveUIGamePlay(false);
  BackwardClicked.Invoke();
  StartCoroutine(WaitToShowBanner());
}

// Shows one popup per return to the menu, in list order. With three popups the calls show 0, 1 and
// 2 and leave the index at 3, which the next call turns back to 0. An unset entry still uses up
// its turn.
void UIHandler::ShowNextPopupOfRotation() {
  const int n = static_cast<int>(listPopupRandom.size());
  if (n == 0) return;
  int i = indexShowPopup;
  if (i == n) i = indexShowPopup = 0;
  if (i < 0 || i > n) i = indexShowPopup = 0;  // an index set from outside the list starts it again
  if (GameObject* popup = listPopupRandom[static_cast<std::size_t>(i)].get()) popup->SetActive(true);
  indexShowPopup = i + 1;
  if (indexShowPopup > n) indexShowPopup = 0;
}

Routine UIHandler::WaitToShowBanner() {
  co_await Wait(kBannerWait);
  AdSurfaces::current().ShowBannerRectangle();
}

// Keeps the playing flag and the in-game overlay in step; changing one alone would leave the
// overlay up in the menu or missing in a level.
void UIHandler::ActiveUIGamePlay(bool active) {
  if (_uiState) _uiState->isPlaying = active;
  if (_gameOverlay) _gameOverlay->gameObject().SetActive(active);
}

void UIHandler::RaiseLevelCounter() {
  if (_mainMenu) _mainMenu->SetCounter();
}

void UIHandler::PlayGame() {
  if (_mainMenu) _mainMenu->Hide();
}

void UIHandler::SetOverlayLevelText() {
  if (_gameOverlay) _gameOverlay->SetLevelText();
}

void UIHandler::OpenLoseLevelPanel() {
  if (_loseLevelPanel) _loseLevelPanel->Open();
}

void UIHandler::CloseLoseLevelPanel() {
  if (_loseLevelPanel) _loseLevelPanel->Close();
}

void UIHandler::OfferBonusLevel(std::function<void()> closeAction) {
  if (!_bonusLevelPanel) {
    // With no panel to make the offer, the action runs at once, so the flow waiting on it is not
    // stuck.
    if (closeAction) closeAction();
    return;
  }
  // Stored before the panel is activated, so the action is already in place when the panel's
  // enabling code runs.
  _bonusLevelPanel->_closeAction = std::move(closeAction);
  _bonusLevelPanel->gameObject().SetActive(true);
}

// ---- panels

void UIHandler::OnShopButtonClick() {
  if (_shopPanel) _shopPanel->ShowPanel();
  PlayClickSound();
}

void UIHandler::OpenOptionsPanel() {
  PlayClickSound();
  if (_optionsPanel) {
    // The object is activated first, so that ShowPanel works on an active panel.
    _optionsPanel->gameObject().SetActive(true);
    _optionsPanel->ShowPanel();
  }
  // The empty callback means nothing waits for this advert: the options are already open.
  adverts_.ShowAdUnit([] {}, "setting_button_click");
}

void UIHandler::ShowPopupSelectLevel() {
  if (_selectLevelPopup) {
    _selectLevelPopup->SetActive(true);
    if (auto* popup = _selectLevelPopup->GetComponent<PopupSelectLevel>()) popup->Open();
  }
  PlayClickSound();
}

void UIHandler::ShowPopupRemoveADs() {
  if (!removeAds) return;
  removeAds->gameObject().SetActive(true);
  removeAds->Show();
}

void UIHandler::ShowFinalPanel() {
  if (_finalGameUI) _finalGameUI->ShowPanel();
}

// ---- hints

void UIHandler::ChangeButtonHint() {
  if (!_helpButton) return;
  Transform& button = _helpButton->transform();
  // Relies on the order of the button's children: the advert mark first, the hint badge second.
  // With fewer than two, the button is left as it is.
  if (button.childCount() < 2) return;
  GameObject& advertMark = button.GetChild(0).gameObject();
  GameObject& badge = button.GetChild(1).gameObject();
  const int hints = PlayerRecord().hintCount;
  // No hints left shows the advert mark, telling the player that the next press plays an advert; 3
  // hints hide it and show the badge with "3".
  if (hints <= 0) {
    advertMark.SetActive(true);
    badge.SetActive(false);
    return;
  }
  advertMark.SetActive(false);
  badge.SetActive(true);
  // The count is written to the badge's first child, if that child has a Text.
  if (badge.transform().childCount() > 0)
    if (auto* count = badge.transform().GetChild(0).gameObject().GetComponent<Text>())
      count->SetText(std::to_string(hints));
}

void UIHandler::OnClickHelpButton() {
  PlayClickSound();
  // A hint earned by advert shows the guides directly and never enters the count; only an owned
  // hint is subtracted.
  if (PlayerRecord().hintCount <= 0) {
    const Ref<UIHandler> self(this);
    adverts_.ShowRewardVideo(
        [self] {
          if (self) self->ShowGuides();
        },
        "hint_btn");
    TrackingClass::LevelActionTracking("hint_btn", LevelBonusUtility::onBonusLevel);
  } else {
    PlayerDataManager::Instance().ChangePlayerHint(-1);
    if (_levelHandler != nullptr) _levelHandler->ShowGuides();
  }
  // Refreshes the button after the count may have changed: spending the last hint takes it from 1
  // to 0 and swaps the badge for the advert mark.
  ChangeButtonHint();
}

void UIHandler::ShowGuides() {
  if (_levelHandler != nullptr) _levelHandler->ShowGuides();
}

void UIHandler::HackingAllLevel() {
  PlayerDataManager& manager = PlayerDataManager::Instance();
  const auto& table = manager._levelData.dataLVNormal;
  const int count = table ? static_cast<int>(table->size()) : 0;
  // Level ids start at 1, so a table of three entries scores levels 1, 2 and 3. A missing table
  // gives a count of 0 and changes nothing.
  for (int id = 1; id <= count; ++id) manager.ChangeLevelScore(ETypeLevel::Normal, id, 1);
}

// ---- wiring

void UIHandler::OnEnable() {
  // Each listener is identified by this hub and the member function. Every button added here needs
  // its matching removal in OnDisable, or enabling the hub again would make one press run its
  // handler twice.
  auto add = [this](const Ref<Button>& button, void (UIHandler::*member)()) {
    if (button) button->onClick() += Delegate<>::Bind(this, member);
  };
  add(_helpButton, &UIHandler::OnClickHelpButton);
  add(_optionsButton, &UIHandler::OpenOptionsPanel);
  add(_shopButton, &UIHandler::OnShopButtonClick);
  add(_restartFailedButton, &UIHandler::OnRestartButtonClick);
  add(_resetLinesButton, &UIHandler::OnRestartButtonClick);
  for (const auto& b : _skipLevelButtons) add(b, &UIHandler::OnSkipLevelButton);
  for (const auto& b : _backwardButtons) add(b, &UIHandler::ClosePanelAndOpenMainMenu);
  for (const auto& b : _removeADsButtons) add(b, &UIHandler::ShowPopupRemoveADs);
  const std::string version = LocalisedText(texts::kVersion, Services::appInfo().version());
  for (const auto& text : listTxtVersion)
    if (text) text->SetText(version);
}

void UIHandler::OnDisable() {
  // Removes just the hub's own listener and leaves those of others on the button. The button
  // fields and lists must be the same as when the hub was enabled, since a button replaced in
  // between would keep its listener.
  auto remove = [this](const Ref<Button>& button, void (UIHandler::*member)()) {
    if (button) button->onClick() -= Delegate<>::Bind(this, member);
  };
  remove(_helpButton, &UIHandler::OnClickHelpButton);
  remove(_optionsButton, &UIHandler::OpenOptionsPanel);
  remove(_shopButton, &UIHandler::OnShopButtonClick);
  remove(_restartFailedButton, &UIHandler::OnRestartButtonClick);
  remove(_resetLinesButton, &UIHandler::OnRestartButtonClick);
  for (const auto& b : _skipLevelButtons) remove(b, &UIHandler::OnSkipLevelButton);
  for (const auto& b : _backwardButtons) remove(b, &UIHandler::ClosePanelAndOpenMainMenu);
  for (const auto& b : _removeADsButtons) remove(b, &UIHandler::ShowPopupRemoveADs);
}

void UIHandler::Start() {
  // Brings the help button in line with the recorded hint count before the first press.
  ChangeButtonHint();
  if (_mainMenu) _mainMenu->Hide();
  AdSurfaces::current().ShowBannerCollapse();
}

}  // namespace woffin
