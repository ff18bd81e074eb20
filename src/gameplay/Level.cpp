/*
 * Turns the separate events of a level's characters into a single outcome. Enabling the component
 * fills the lists, and the characters' events drive the rest: arrivals are counted, a collision
 * loses the level, and a start of movement hides the hints. Winning and losing share one flag, so
 * whichever comes first silences the other's event.
 */
#include "gameplay/Level.h"

#include "gameplay/Unit.h"
#include "gameplay/UnitMovement.h"
#include "gameplay/ChasingHazard.h"
#include "gameplay/CoinCounter.h"
#include "gameplay/HintGuide.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace woffin {

void Level::Awake() { _createdAt = Time::time(); }

double Level::TimeAlive() const { return Time::time() - _createdAt; }

void Level::OnEnable() {
  _eventAlreadyIsHappened = false;
  GameObject& root = gameObject();
  const std::vector<HintGuide*> guides = root.GetComponentsInChildren<HintGuide>(false);
  const std::vector<Unit*> units = root.GetComponentsInChildren<Unit>(false);
  const std::vector<ChasingHazard*> enemies = root.GetComponentsInChildren<ChasingHazard>(false);

  // Appended, not replaced: a level copy comes alive once.
  for (HintGuide* g : guides) _guides.emplace_back(g);
  // Fills the shared list in place, so whoever already holds the pointer from Units() sees these
  // characters too.
  for (Unit* u : units) _units->emplace_back(u);
  for (const Ref<Unit>& unit : *_units) {
    unit->GetUnitMovement()->IsReached += Delegate<>::Bind(this, &Level::AddReachedUnit);
    unit->WasCollision += Delegate<>::Bind(this, &Level::LoseLevel);
    unit->StartedMovement += Delegate<>::Bind(this, &Level::HideGuides);
  }
  for (ChasingHazard* e : enemies) _enemies->emplace_back(e);

  // Guides are collected before being switched off, so ShowGuides can still reach them later.
  if (!_guidesEnabledOnStart)
    for (const Ref<HintGuide>& guide : _guides) guide->gameObject().SetActive(false);
}

void Level::OnDisable() {
  for (const Ref<Unit>& unit : *_units) {
    // The reference is empty once its character has been destroyed.
    if (!unit) continue;
    unit->GetUnitMovement()->IsReached -= Delegate<>::Bind(this, &Level::AddReachedUnit);
    unit->WasCollision -= Delegate<>::Bind(this, &Level::LoseLevel);
    unit->StartedMovement -= Delegate<>::Bind(this, &Level::HideGuides);
  }
}

CoinCounter* Level::coinCounter() const { return _coinCounter.get(); }

void Level::SetCoinCounter(CoinCounter* counter) { _coinCounter = counter; }

void Level::ShowGuides() {
  for (const Ref<HintGuide>& guide : _guides)
    if (guide) guide->gameObject().SetActive(true);
}

void Level::HideGuides() {
  for (const Ref<HintGuide>& guide : _guides)
    if (guide) {
      guide->StopAnimTut();
      guide->gameObject().SetActive(false);
    }
}

// Leaves the guides' objects active, unlike HideGuides.
void Level::TurnOffTut() {
  for (const Ref<HintGuide>& guide : _guides)
    if (guide) guide->StopAnimTut();
}

void Level::AddReachedUnit() {
  ++_reachedIndex;
  // With two characters, the first arrival makes 1 and returns; the second makes 2 and goes on. A
  // third call would make 3 and return here.
  if (_reachedIndex != static_cast<int>(_units->size())) return;
  for (const Ref<Unit>& unit : *_units)
    if (unit) unit->OnPathComplete();
  HaltEnemies();
  // After a loss the last arrival can still get this far; the flag keeps LevelComplete from
  // following LevelFail.
  if (!_eventAlreadyIsHappened) {
    LevelComplete.Invoke();
    _eventAlreadyIsHappened = true;
  }
}

void Level::LoseLevel() {
  for (const Ref<Unit>& unit : *_units)
    if (unit) unit->StopMove();
  HaltEnemies();
  if (!_eventAlreadyIsHappened) {
    LevelFail.Invoke();
    _eventAlreadyIsHappened = true;
  }
}

void Level::HaltEnemies() {
  for (const Ref<ChasingHazard>& enemy : *_enemies)
    if (enemy) enemy->StopMove();
}

bool Level::TakeContactVibration() {
  if (_contactVibrated) return false;
  _contactVibrated = true;
  return true;
}

}  // namespace woffin
