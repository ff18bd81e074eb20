/*
 * Runs the cycle of levels between the hub and the stage. Spawning takes down the old copy, builds
 * the player's current level, attaches it to the stage and listens for its win or loss, which is
 * passed on to the hub. The hub's events then come back here to restart, remove or advance the
 * level. Wire supplies the levels, stage and hub, and without levels a spawn only clears the old
 * one.
 */
#include "scenes/ui/CatalogueLevelSequence.h"

#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBonusUtility.h"
#include "platform/scene/Engine.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/LevelCatalogue.h"
#include "services/TrackingClass.h"
#include "ui/UIHandler.h"

namespace woffin {

// All or nothing: the first file that fails discards those already loaded. A list with no levels
// is an error too, so a returned vector has at least one entry.
std::optional<std::vector<LevelFile>> LoadCatalogueLevels(const std::string& assetsDir, std::string& error) {
  const auto catalogue = ReadLevelCatalogue(assetsDir + "/levels/catalogue.json", error);
  if (!catalogue) return std::nullopt;
  std::vector<LevelFile> levels;
  for (const std::string& path : catalogue->normal) {
    LevelLoadResult loaded = LoadLevelFile(path);
    if (!loaded) {
      error = loaded.error;
      return std::nullopt;
    }
    levels.push_back(std::move(*loaded.level));
  }
  if (levels.empty()) {
    error = assetsDir + "/levels/catalogue.json: lists no level";
    return std::nullopt;
  }
  return levels;
}

void CatalogueLevelSequence::Wire(std::vector<LevelFile> levels, LevelStage stage, UIHandler* hub) {
  levels_ = std::move(levels);
  stage_ = stage;
  // The old hub must be unsubscribed before hub_ is replaced, because OnDisable removes the
  // handlers from whatever hub_ points to. Subscribing again also covers a component enabled
  // before it was wired, when OnEnable found no hub and did nothing.
  const bool wasSubscribed = subscribed_;
  if (wasSubscribed) OnDisable();
  hub_ = hub;
  if (wasSubscribed || isActiveAndEnabled()) OnEnable();
}

// The flag keeps a repeated call from binding the handlers twice, which would make one "next"
// advance two levels.
void CatalogueLevelSequence::OnEnable() {
  if (!hub_ || subscribed_) return;
  hub_->BackwardClicked += Delegate<>::Bind(this, &CatalogueLevelSequence::DestroyLevel);
  hub_->RestartClicked += Delegate<>::Bind(this, &CatalogueLevelSequence::RestartLevel);
  hub_->NextClicked += Delegate<>::Bind(this, &CatalogueLevelSequence::RaiseLevel);
  subscribed_ = true;
}

void CatalogueLevelSequence::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  if (!hub_) return;
  hub_->BackwardClicked -= Delegate<>::Bind(this, &CatalogueLevelSequence::DestroyLevel);
  hub_->RestartClicked -= Delegate<>::Bind(this, &CatalogueLevelSequence::RestartLevel);
  hub_->NextClicked -= Delegate<>::Bind(this, &CatalogueLevelSequence::RaiseLevel);
}

void CatalogueLevelSequence::DestroyLevel() {
  // Cancels a fail panel still waiting to open: a restart 0.5 s after a loss would otherwise show
  // it over the new level.
  StopAllCoroutines();
  if (stage_.gameStateHandler != nullptr) stage_.gameStateHandler->DestroyAllLines();
  if (Level* old = level_.get()) {
    // Hidden now and destroyed at the end of the frame, so its dogs never meet the next level's.
    old->gameObject().SetActive(false);
    Destroy(&old->gameObject());
  }
  // Cleared by hand because the old object still exists until the frame ends, and currentLevel()
  // would go on returning it.
  level_ = nullptr;
}

void CatalogueLevelSequence::SpawnCurrentLevel() {
  DestroyLevel();
  if (levels_.empty()) return;
  PlayerDataManager& manager = PlayerDataManager::Instance();
  int number = manager._playerData.currentLV;
  // Level numbers start at 1. With 20 levels, a saved 0 or 21 becomes 1 and is stored, so number -
  // 1 below is a valid index.
  if (number < 1 || number > CountLevels()) {
    number = 1;
    manager.ChangeCurrentLevel(number);
  }
  GameObject& levelObject = levels_[static_cast<std::size_t>(number - 1)].MakeTemplate().Instantiate();
  Level* level = levelObject.GetComponent<Level>();
  level_ = level;
  AttachLevel(stage_, *level);
  level->LevelComplete += Delegate<>::Bind(this, &CatalogueLevelSequence::OnLevelComplete);
  level->LevelFail += Delegate<>::Bind(this, &CatalogueLevelSequence::OnLevelFail);
  if (hub_) {
    hub_->ChangeCompletePanelState(false);
    hub_->SetOverlayLevelText();
  }
}

void CatalogueLevelSequence::ShowGuides() {
  if (Level* level = level_.get()) level->ShowGuides();
}

void CatalogueLevelSequence::OnLevelComplete() {
  if (hub_) hub_->ChangeCompletePanelState(true);
}

void CatalogueLevelSequence::OnLevelFail() { StartCoroutine(OpenFailPanelLater()); }

// The loss is tracked after the wait, so a level taken down within that second reports no loss
// from here.
Routine CatalogueLevelSequence::OpenFailPanelLater() {
  co_await Wait(kDelayBeforeOpenFailPanel);
  TrackingClass::LevelEndTracking(TrackingClass::failreason, false, LevelBonusUtility::onBonusLevel);
  if (hub_) hub_->OpenLoseLevelPanel();
}

void CatalogueLevelSequence::RaiseLevel() {
  PlayerDataManager& manager = PlayerDataManager::Instance();
  // Read before the current level moves on, so that the score goes to the level just won. With 20
  // levels, 19 leads to 20 and 20 to 1.
  const int number = manager._playerData.currentLV;
  manager.ChangeLevelScore(ETypeLevel::Normal, number, 1);
  LevelBonusUtility::onBonusLevel = false;
  manager.ChangeCurrentLevel(number >= CountLevels() ? 1 : number + 1);
  if (hub_) hub_->RaiseLevelCounter();
  // The offer may call this after the component is gone; the Ref then tests false and nothing is
  // spawned.
  const Ref<CatalogueLevelSequence> self(this);
  auto spawn = [self] {
    if (self) self->SpawnCurrentLevel();
  };
  // A count of 8 gives 9 % 9 = 0 and makes the offer, which spawns the level when it closes; a
  // count of 9 gives 1 and spawns at once. Having no hub also spawns at once, since nobody would
  // call the action.
  if ((manager._playerData.levelCompleteCounts + 1) % kBonusEvery == 0 && hub_) hub_->OfferBonusLevel(spawn);
  else spawn();
}

}  // namespace woffin
