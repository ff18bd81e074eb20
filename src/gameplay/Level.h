#pragma once
// The root component of one level copy. When it comes alive it gathers its characters, hazards
// and hint guides, listens to every character, and decides the outcome: won when every character
// has reached the end of its path, lost as soon as one collides. It raises at most one outcome
// event in its life, once.

#include <vector>

#include "gameplay/GameStateHandler.h"
#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class CoinCounter;
class HintGuide;

class Level : public Component {
 public:
  Event<> LevelComplete;
  Event<> LevelFail;

  // Level template value: true shows the hint guides from the start.
  void SetGuidesEnabledOnStart(bool enabled) { _guidesEnabledOnStart = enabled; }
  bool GuidesEnabledOnStart() const { return _guidesEnabledOnStart; }
  // Level template value: the loop of the level's cars and swarms in seconds
  // (level_file/TrafficLoop.h), 0 when it has none.
  void SetTrafficLoop(double seconds) { _trafficLoop = seconds; }
  double TrafficLoopSeconds() const { return _trafficLoop; }
  // Game seconds since this copy was created: the clock its cars and swarms move by, since they
  // start with the level.
  double TimeAlive() const;

  // The very list objects the drawing controller is given.
  const UnitList& Units() const { return _units; }
  const EnemyList& Enemies() const { return _enemies; }
  const std::vector<Ref<HintGuide>>& Guides() const { return _guides; }
  int ReachedIndex() const { return _reachedIndex; }
  // The screens' coin counter that the level's coin pickups pay through (set by the level
  // sequence); null when the level has none or it is gone.
  CoinCounter* coinCounter() const;
  void SetCoinCounter(CoinCounter* counter);
  bool EventAlreadyIsHappened() const { return _eventAlreadyIsHappened; }

  void ShowGuides();
  // Hides every hint guide with its line and hand: the dogs have started walking, and a hint
  // drawn over their walk would only hide what happens. Called when a character starts moving.
  void HideGuides();
  void TurnOffTut();
  void AddReachedUnit();
  void LoseLevel();

  // The vibration of a hazard's contact, once in the level's life: true the first time it is
  // asked, false after, so a lost level vibrates once however often a bee swarm passes the
  // stopped dog again.
  bool TakeContactVibration();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void HaltEnemies();

  UnitList _units = std::make_shared<std::vector<Ref<Unit>>>();
  EnemyList _enemies = std::make_shared<std::vector<Ref<ChasingHazard>>>();
  std::vector<Ref<HintGuide>> _guides;
  Ref<CoinCounter> _coinCounter;
  int _reachedIndex = 0;
  bool _eventAlreadyIsHappened = false;
  bool _guidesEnabledOnStart = false;
  bool _contactVibrated = false;
  double _trafficLoop = 0;
  double _createdAt = 0;
};

}  // namespace woffin
