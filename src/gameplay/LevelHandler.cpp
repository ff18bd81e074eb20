#include "gameplay/LevelHandler.h"

#include "ads/AdSurfaces.h"
#include "core/Enumerations.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBonusUtility.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/WinReward.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "player_data/PersistedKeys.h"
#include "platform/ui/CanvasGroup.h"
#include "player_data/PlayerDataManager.h"
#include "services/TrackingClass.h"

namespace woffin {

namespace {

PlayerDataManager& Record() { return PlayerDataManager::Instance(); }

Tween FadeOverlay(CanvasGroup& overlay, float alpha, float duration) {
  CanvasGroup* group = &overlay;
  return Fade(overlay, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration);
}

}  // namespace

void LevelHandler::Wire(const LevelConfig* levelConfig, GameStateHandler* game, ILevelScreens* ui, CoinCounter* coins,
                        CanvasGroup* fxPlay) {
  _levelConfig = levelConfig;
  _game = game;
  _ui = ui;
  _coinCounter = coins;
  _fxPlay = fxPlay;
}

// Takes its own copies of the catalogue lists and makes its own transform the parent of spawned
// levels. Without a catalogue both lists stay empty.
void LevelHandler::Awake() {
  _levelPool = &transform();
  _currentLevelIndex = Record()._playerData.currentLV - 1;
  _levels.clear();
  _levelsBonus.clear();
  if (_levelConfig != nullptr) {
    _levels = _levelConfig->_levels;
    _levelsBonus = _levelConfig->_levelsBonus;
  }
}

void LevelHandler::OnEnable() {
  if (_ui == nullptr) return;
  _ui->BackwardClicked += Delegate<>::Bind(this, &LevelHandler::DestroyLevel);
  _ui->RestartClicked += Delegate<>::Bind(this, &LevelHandler::RestartLevel);
  _ui->NextClicked += Delegate<>::Bind(this, &LevelHandler::RaiseLevel);
}

void LevelHandler::OnDisable() {
  if (_ui == nullptr) return;
  _ui->BackwardClicked -= Delegate<>::Bind(this, &LevelHandler::DestroyLevel);
  _ui->RestartClicked -= Delegate<>::Bind(this, &LevelHandler::RestartLevel);
  _ui->NextClicked -= Delegate<>::Bind(this, &LevelHandler::RaiseLevel);
}

// ---- properties

UnitList LevelHandler::Units() const {
  if (Level* level = _currentLevel.get()) return level->Units();
  return std::make_shared<std::vector<Ref<Unit>>>();
}

// True at 8, 17, 26 and so on completed levels. This alone does not make the next level a bonus;
// the onBonusLevel flag must be set too.
bool LevelHandler::isBonusLevel() const { return (Record()._playerData.levelCompleteCounts + 1) % 9 == 0; }

// Integer division: 17 completed levels give 0 and 26 give 1. At 8 the result is -1, which
// CreateCurrentLevel answers with a random bonus level.
int LevelHandler::getBonusLevelIndex() const { return Record()._playerData.levelCompleteCounts / 9 - 1; }

Level* LevelHandler::playableLevel() const {
  Level* level = _currentLevel.get();
  if (spawning_ || level == nullptr || level == leavingLevel_.get()) return nullptr;
  if (!level->gameObject().activeInHierarchy() || level->EventAlreadyIsHappened()) return nullptr;
  return level;
}

int LevelHandler::ReplayRangeStart() const {
  const int count = CountLevels();
  if (count > kReplayRangeStart) return kReplayRangeStart;
  // A shorter catalogue replays its upper half (at least level number 1 as the draw).
  return count / 2 > 1 ? count / 2 : 1;
}

// ---- spawning

void LevelHandler::SpawnCurrentLevel() {
  AdSurfaces::current().ShowBannerCollapse();
  // Stays true until the overlay has faded out again, not just until the level exists.
  spawning_ = true;
  CanvasGroup* overlay = _fxPlay.get();
  if (overlay == nullptr) {
    CreateCurrentLevel();
    spawning_ = false;
    return;
  }
  // A spawn asked for during another one takes its place: one level comes out of it, not two.
  Tweens::Kill(*overlay);
  overlay->SetAlpha(0);
  overlay->gameObject().SetActive(true);
  // The handler can be destroyed while a fade runs, so the callbacks hold a handle and check it
  // instead of using this.
  Ref<LevelHandler> self(this);
  FadeOverlay(*overlay, 1, kFadeSeconds).OnComplete([self, overlay] {
    LevelHandler* handler = self.get();
    if (handler == nullptr) return;
    handler->CreateCurrentLevel();
    FadeOverlay(*overlay, 0, kFadeSeconds).SetDelay(kFadeSeconds).OnComplete([self, overlay] {
      // Done before the handler is checked, so the overlay is switched off even when the handler
      // is gone.
      overlay->gameObject().SetActive(false);
      if (LevelHandler* h = self.get()) h->spawning_ = false;
    });
  });
}

void LevelHandler::CreateCurrentLevel() {
  PlayerDataManager& record = Record();
  int i = record._playerData.currentLV - 1;
  const int taken = i;
  if (i == CountLevels()) {
    // Just past the last normal level: round again from the first.
    record.ChangeCurrentLevel(1);
    i = 0;
  } else if (i < 0 || i > CountLevels()) {
    // A record from a longer catalogue (or a damaged one): start again from the first level
    // rather than read past the list.
    Log::Warning("current level " + std::to_string(i + 1) + " is outside the catalogue of " +
                 std::to_string(CountLevels()) + " levels; playing level 1");
    record.ChangeCurrentLevel(1);
    i = 0;
  }
  // A win still pending here was left without its "next" (the player went back or restarted):
  // the level was not passed, and a later kill must not pass it.
  if (record._playerData.pendingWin != PendingWin()) record.ChangePendingWin(0, 0);
  PreferencesStore& preferences = Stores::Preferences();
  if (taken == 45 && !preferences.HasKey(keys::cpa_user_pass_lv44)) {
    preferences.SetInt(keys::cpa_user_pass_lv44, 1);
    Services::analytics().LogEvent(keys::cpa_user_pass_lv44);
  }

  Template level;
  if (isBonusLevel() && LevelBonusUtility::onBonusLevel && !_levelsBonus.empty()) {
    int b = getBonusLevelIndex();
    const int bonusCount = static_cast<int>(_levelsBonus.size());
    if (b < 0 || b >= bonusCount) b = Random::Shared().Range(0, bonusCount);
    level = _levelsBonus[static_cast<std::size_t>(b)];
  } else {
    LevelBonusUtility::onBonusLevel = false;
    level = _levels[static_cast<std::size_t>(i)];
  }

  // The level that was left is hidden under the opaque overlay by now; switched off before the
  // new one comes alive, its dogs and colliders never meet the new level's.
  if (Level* left = leavingLevel_.get()) left->gameObject().SetActive(false);

  GameObject& copy = level.Instantiate(&_levelPool->gameObject());
  Level* spawned = copy.GetComponent<Level>();
  _currentLevel = spawned;
  if (_ui) _ui->SetOverlayLevelText();
  if (spawned == nullptr) {
    Log::Error("level template \"" + level.name() + "\" has no Level component");
    return;
  }
  spawned->SetCoinCounter(_coinCounter.get());
  Subscribe(*spawned);
  if (_game) {
    _game->SetUnitsList(spawned->Units());
    _game->SetEnemiesList(spawned->Enemies());
  }
}

void LevelHandler::RestartLevel() {
  // Must come before the spawn: without an overlay the spawn replaces _currentLevel at once, and
  // the new level would be the one destroyed.
  DestroyLevel();
  SpawnCurrentLevel();
  if (_ui) {
    _ui->ChangeCompletePanelState(false);
    _ui->CloseLoseLevelPanel();
  }
}

void LevelHandler::DestroyLevel() {
  if (_game) _game->DestroyAllLines();
  Level* level = _currentLevel.get();
  if (level == nullptr) return;
  // The copy lives on for kDestroyDelay, so it is unsubscribed now; a late collision or arrival in
  // it can no longer open a panel.
  UnSubscribe(*level);
  if (leavingLevel_.get() == level) return;  // already on its way out
  // Remembered so that CreateCurrentLevel can switch the copy off, and so that a second call does
  // not schedule its destruction again.
  leavingLevel_ = level;
  Destroy(&level->gameObject(), kDestroyDelay);
}

// ---- moving on

void LevelHandler::ChangeRandomLevel() {
  const int count = CountLevels();
  const int start = ReplayRangeStart();
  // With a single level the draw has nothing to choose: the level is replayed by the wrap.
  const int r = start < count ? Random::Shared().Range(start, count) : count;
  // RaiseLevel reads this number back and adds one, so a draw of 7 leads to level 8.
  Record().ChangeCurrentLevel(r);
}

void LevelHandler::RaiseLevel() {
  PlayerDataManager& record = Record();
  if (record._playerData.levelCompleteCounts == CountLevels()) ChangeRandomLevel();
  const int id = record._playerData.currentLV;
  _currentLevelIndex = id;
  record.ChangeLevelScore(ETypeLevel::Normal, id, 1);
  // The win is passed now: it stops pending in the same write that moves the level on.
  record._playerData.pendingWin = PendingWin();
  record.ChangeCurrentLevel(id + 1);
  record.levelCompleteToday += 1;
  if ((record._playerData.levelCompleteCounts + 1) % 9 != 0 || _ui == nullptr) {
    RaiseLevelContinuation();
    return;
  }
  AdSurfaces::current().ShowBannerRectangle();
  Ref<LevelHandler> self(this);
  _ui->OfferBonusLevel([self] {
    if (LevelHandler* handler = self.get()) handler->RaiseLevelContinuation();
  });
}

void LevelHandler::RaiseLevelContinuation() {
  if (_ui) _ui->RaiseLevelCounter();
  DestroyLevel();
  SpawnCurrentLevel();
  if (_ui) _ui->ChangeCompletePanelState(false);
}

// ---- the level's outcome

void LevelHandler::OnLevelComplete() {
  // The pass is recorded by "next", after the win's panels; until then the win is kept in the
  // record, so that a game killed on those panels still passes the level at its next start.
  PlayerDataManager& record = Record();
  const int won = record._playerData.currentLV;
  record.ChangePendingWin(won, WinReward(won, LevelBonusUtility::onBonusLevel));
  if (_ui) _ui->ChangeCompletePanelState(true);
}

void LevelHandler::OnLevelFail() { StartCoroutine(OpenFailPanelWithDelay()); }

Routine LevelHandler::OpenFailPanelWithDelay() {
  co_await Wait(_delayBeforeOpenFailPanel);
  // Sent after the wait, together with the panel, rather than at the moment of the collision.
  TrackingClass::LevelEndTracking(TrackingClass::failreason, false, LevelBonusUtility::onBonusLevel);
  if (_ui) _ui->OpenLoseLevelPanel();
}

void LevelHandler::Subscribe(Level& level) {
  level.LevelComplete += Delegate<>::Bind(this, &LevelHandler::OnLevelComplete);
  level.LevelFail += Delegate<>::Bind(this, &LevelHandler::OnLevelFail);
}

// Removal looks for equal bindings, so these must mirror the ones added in Subscribe.
void LevelHandler::UnSubscribe(Level& level) {
  level.LevelComplete -= Delegate<>::Bind(this, &LevelHandler::OnLevelComplete);
  level.LevelFail -= Delegate<>::Bind(this, &LevelHandler::OnLevelFail);
}

void LevelHandler::ShowGuides() {
  // The handle is null before the first spawn and after the level is destroyed; the request is
  // then dropped.
  if (Level* level = _currentLevel.get()) level->ShowGuides();
}

void LevelHandler::OffTut() {
  if (Level* level = _currentLevel.get()) level->TurnOffTut();
}

}  // namespace woffin
