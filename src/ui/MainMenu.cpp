/*
 * Drives the start screen from its appearance to the start of a level. Enabling it reads the
 * player record anew: the skin backdrop, button group, level counter and badges are all refreshed,
 * and the play button is wired. The badge event is bound from Awake to OnDestroy, so it outlasts a
 * hidden menu, while the click handler is bound only between OnEnable and OnDisable. Play runs
 * Hide, which hands over to the level handler and the hub's gameplay UI.
 */
#include "ui/MainMenu.h"

#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "gameplay/LevelBonusUtility.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"
#include "services/TrackingClass.h"
#include "skins/ChosenSkin.h"
#include "ui/PlayerRecord.h"
#include "ui/UIHandler.h"
#include "ui/UiSound.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"

namespace woffin {

namespace {
// Registration and removal both build their callback here, so the two name the same menu and
// method.
EventCallback NotiCallback(MainMenu* menu) { return EventCallback::Bind(menu, &MainMenu::NotiUpdate); }
}  // namespace

void MainMenu::Awake() {
  Instance = this;
  EventDispatcher<GameEvent>::Instance().RegisterEvent(GameEvent::notimenu_change, NotiCallback(this));
}

void MainMenu::OnDestroy() {
  EventDispatcher<GameEvent>::Instance().RemoveEvent(GameEvent::notimenu_change, NotiCallback(this));
  // Cleared only when it still points at this menu, so another one whose Awake has since taken
  // over stays registered.
  if (Instance.get() == this) Instance = nullptr;
}

void MainMenu::Start() { SetCounter(); }

void MainMenu::OnEnable() {
  ShowMenuBackdrop();
  if (btnGroup) btnGroup->SetActive(PlayerRecord().levelCompleteCounts > 0);
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (_playButton) _playButton->onClick() += Delegate<>::Bind(this, &MainMenu::PlayAction);
  SetCounter();
  // The parameter is ignored, so an empty one serves to bring the badges up to date on each
  // showing.
  NotiUpdate({});
}

void MainMenu::OnDisable() {
  if (_playButton) _playButton->onClick() -= Delegate<>::Bind(this, &MainMenu::PlayAction);
}

void MainMenu::SetCounter() {
  _index = PlayerRecord().currentLV;
  if (_levelCounter) _levelCounter->SetText(LocalisedText(texts::kLevelWord) + " " + std::to_string(_index));
}

void MainMenu::NotiUpdate(const std::any& /*param*/) {
  // The function is tested before it is called, because calling an empty std::function throws.
  if (dailybonusNoti) dailybonusNoti->SetActive(dailyBonusAvailable && dailyBonusAvailable());
  if (freeCoinNoti) freeCoinNoti->SetActive(dailyCoinAvailable && dailyCoinAvailable());
}

void MainMenu::Show() {
  gameObject().SetActive(true);
  if (CanvasGroup* group = _canvasGroup.get())
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, _fadeDuration);
}

const std::string* MainMenu::ChosenBackground() const { return ChosenLook(listSpriteBG, SkinChoice::Background); }

void MainMenu::ShowBackground() {
  if (!background) return;
  background->gameObject().SetActive(true);
  if (const std::string* picture = ChosenBackground()) background->SetSprite(*picture);
}

void MainMenu::ShowMenuBackdrop() {
  if (const std::string* picture = ChosenBackground(); picture != nullptr && menuBackdrop)
    menuBackdrop->SetSprite(*picture);
}

void MainMenu::FollowChosenSkins() {
  ShowMenuBackdrop();
  if (unitMenu) unitMenu->CheckUnit();
  // ShowBackground also activates the picture, so it runs only if that is already active;
  // otherwise choosing a skin in the menu would turn on the level's background.
  if (background && background->gameObject().activeSelf()) ShowBackground();
}

void MainMenu::Hide() {
  if (UIHandler* hub = UIHandler::instance.get())
    if (hub->_selectLevelPopup) hub->_selectLevelPopup->SetActive(false);
  ShowBackground();
  if (CanvasGroup* group = _canvasGroup.get())
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 0, _fadeDuration);
  if (_levelHandler != nullptr) _levelHandler->SpawnCurrentLevel();
  gameObject().SetActive(false);
  PlayClickSound();
  if (UIHandler* hub = UIHandler::instance.get()) hub->ActiveUIGamePlay(true);
  const int level = PlayerRecord().currentLV;
  // The bonus flag needs both a multiple of nine and onBonusLevel: level 18 can be reported as a
  // bonus level, level 17 (remainder 8) cannot.
  TrackingClass::LevelStartTracking(level, level % 9 == 0 && LevelBonusUtility::onBonusLevel);
}

void MainMenu::OpenPolicy() {
  if (!policyLink.empty()) Services::appInfo().OpenLink(policyLink);
}

}  // namespace woffin
