#pragma once
// The one screen controller of the game scene. It holds every panel and the buttons shared
// between panels, wires those buttons while it is enabled, and offers the operations through
// which the level sequence and the panels open and close one another. It raises the three level
// events (`BackwardClicked`, `RestartClicked`, `NextClicked`) that the level sequence listens to:
// the hub decides *when*, the sequence decides *what happens to the level*.
//
// References are set by the scene builder, which also hands the hub its adverts (it has no
// constructor without them).

#include <string>
#include <vector>

#include "gameplay/LevelScreens.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "skins/SkinProgressHub.h"
#include "ui/ILevelSequence.h"
#include "ui/UiAdverts.h"

namespace woffin {

class CompleteLevelPanel;
class FinalGameUI;
class InGameOverlay;
class LoseLevelPanel;
class MainMenu;
class NotEnoughCoinsOffer;
class OptionsPanel;
class RemoveAdsOffer;
class ShopPanel;
class UiStateControl;
class BonusLevelPanel;

class UIHandler : public Component, public ILevelScreens, public ISkinProgressHub {
 public:
  // The hub of the loaded game scene.
  static inline Ref<UIHandler> instance;

  // `adverts` must outlive the hub.
  explicit UIHandler(IUiAdverts& adverts) : adverts_(adverts) {}

  ILevelSequence* _levelHandler = nullptr;
  Ref<UiStateControl> _uiState;
  Ref<MainMenu> _mainMenu;
  Ref<CompleteLevelPanel> _completePanel;
  Ref<LoseLevelPanel> _loseLevelPanel;
  Ref<Button> _nextButton;  // declared; not wired by the hub
  Ref<Button> _restartFailedButton;
  std::vector<Ref<Button>> _backwardButtons;
  Ref<InGameOverlay> _gameOverlay;
  std::vector<Ref<Button>> _skipLevelButtons;
  Ref<Button> _resetLinesButton;
  Ref<Button> _shopButton;
  Ref<ShopPanel> _shopPanel;
  Ref<OptionsPanel> _optionsPanel;
  Ref<Button> _optionsButton;
  // Child 0: the advert mark (no hint left); child 1: the badge whose child 0 is the count text.
  Ref<Button> _helpButton;
  Ref<FinalGameUI> _finalGameUI;
  Ref<Button> _finalPanelButton;  // declared; not wired by the hub
  std::vector<Ref<Text>> listTxtVersion;
  Ref<NotEnoughCoinsOffer> _notEnoughtCoinPanel;
  Ref<RemoveAdsOffer> removeAds;
  std::vector<Ref<Button>> _removeADsButtons;
  float _delay = 3;
  Ref<GameObject> _selectLevelPopup;
  std::vector<Ref<GameObject>> listPopupRandom;
  int indexShowPopup = 0;
  // The bonus-level offer the level sequence opens through OfferBonusLevel.
  Ref<BonusLevelPanel> _bonusLevelPanel;

  // The read-only `LoseLevelPanel` property.
  const Ref<woffin::LoseLevelPanel>& GetLoseLevelPanel() const { return _loseLevelPanel; }

  // ---- level flow
  void ChangeCompletePanelState(bool state) override;
  void OnNextButtonClick() override;
  void OnRestartButtonClick();
  void OnSkipLevelButton();
  void OnRewardSkipLevel();
  void ClosePanelAndOpenMainMenu();
  void ActiveUIGamePlay(bool active);
  void RaiseLevelCounter() override;
  void PlayGame();
  void SetOverlayLevelText() override;
  void OpenLoseLevelPanel() override;
  void CloseLoseLevelPanel() override;
  void OfferBonusLevel(std::function<void()> closeAction) override;

  // ---- panels
  void OnShopButtonClick();
  void OpenOptionsPanel();
  void ShowPopupSelectLevel();
  void ShowPopupRemoveADs();
  void ShowFinalPanel();

  // ---- hints
  void ChangeButtonHint();
  void OnClickHelpButton();
  void ShowGuides();

  // ---- for binding to test controls
  void ShowGuidesTest() { ShowGuides(); }
  void SkipLevelTest() { OnNextButtonClick(); }
  void HackingAllLevel();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Routine CompletePanelWaiter(bool state);
  Routine WaitToShowBanner();
  void ReturnToMainMenu();
  void ShowNextPopupOfRotation();

  IUiAdverts& adverts_;
  RoutineHandle completePanelRoutine_;
};

}  // namespace woffin
