#pragma once
// The level sequence on a headless engine: a stage, a transition overlay, screens that record
// what the sequence asks of them, and a catalogue of numbered empty levels ("normal 1" ...,
// "bonus 1" ...), so that a test can tell which template was spawned by its copy's name.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/CounterLevels.h"
#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "gameplay/LevelConfig.h"
#include "gameplay/LevelHandler.h"
#include "gameplay/LevelScreens.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "scenes/LevelStage.h"
#include "support/AdsTestWorld.h"

namespace woffin::testing {

// Records each call, with the number of analytics events sent before it.
class RecordingScreens : public ILevelScreens {
 public:
  explicit RecordingScreens(const HeadlessAnalytics& analytics) : analytics_(analytics) {}
  struct Call {
    std::string what;
    std::size_t eventsBefore;
  };
  void ChangeCompletePanelState(bool state) override { Record(state ? "CompletePanel(true)" : "CompletePanel(false)"); }
  void RaiseLevelCounter() override { Record("RaiseLevelCounter"); }
  void SetOverlayLevelText() override { Record("SetOverlayLevelText"); }
  void OpenLoseLevelPanel() override { Record("OpenLoseLevelPanel"); }
  void CloseLoseLevelPanel() override { Record("CloseLoseLevelPanel"); }
  void OfferBonusLevel(std::function<void()> closeAction) override {
    Record("OfferBonusLevel");
    bonusClose = std::move(closeAction);
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what ? 1 : 0;
    return n;
  }
  const Call* Last(const std::string& what) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->what == what) return &*it;
    return nullptr;
  }
  std::vector<Call> calls;
  std::function<void()> bonusClose;

 private:
  void Record(std::string what) { calls.push_back({std::move(what), analytics_.events().size()}); }
  const HeadlessAnalytics& analytics_;
};

inline Template NumberedLevel(const std::string& name) {
  return Template(name, [](GameObject& root) { root.AddComponent<Level>(); });
}

class SequenceTest : public ::testing::Test {
 protected:
  // Builds the scene with a catalogue of `normal` levels and `bonus` bonus levels, the player
  // record already holding `passed` passed levels and the current level `current`.
  void Build(int normal, int bonus = 3, int passed = 0, int current = 1) {
    // One world at a time: the previous one is taken down first.
    if (world) world->host.reset();
    screens.reset();
    world.reset();
    config = LevelConfig();
    world = std::make_unique<AdsTestWorld>(normal);
    world->PassLevels(passed);
    world->manager->ChangeCurrentLevel(current);
    for (int i = 1; i <= normal; ++i) config._levels.push_back(NumberedLevel("normal " + std::to_string(i)));
    for (int i = 1; i <= bonus; ++i) config._levelsBonus.push_back(NumberedLevel("bonus " + std::to_string(i)));
    screens = std::make_unique<RecordingScreens>(world->services.analytics);
    BuildScope scope(world->host->engine());
    stage = BuildLevelStage();
    GameObject& fx = GameObject::Create("FxPlay");
    fx.AddComponent<Canvas>();
    fx.AddComponent<RectTransform>();
    overlay = &fx.AddComponent<CanvasGroup>();
    fx.SetActive(false);
    counter = &GameObject::Create("CounterLevels").AddComponent<CounterLevels>();
    counter->Wire(screens.get());
    handler = &GameObject::Create("LevelHandler").AddComponent<LevelHandler>();
    handler->Wire(&config, stage.gameStateHandler, screens.get(), nullptr, overlay);
  }

  void TearDown() override {
    if (world) world->host.reset();
  }

  HeadlessHost& host() { return *world->host; }
  PlayerData& record() { return world->record(); }
  void StepSeconds(double s) { host().StepSeconds(s); }
  // The name of the current level's copy ("" when none).
  std::string Current() const {
    Level* level = handler->currentLevel();
    return level ? level->gameObject().name() : "";
  }
  // Spawns and runs the whole fade.
  void SpawnAndSettle() {
    handler->SpawnCurrentLevel();
    StepSeconds(1.6);
  }
  // The player's "next" after a win: the hub's event, then the fade of the next spawn.
  void NextAndSettle() {
    screens->NextClicked();
    StepSeconds(1.6);
  }
  int CountEvents(const std::string& name) const {
    return static_cast<int>(world->services.analytics.EventsNamed(name).size());
  }

  std::unique_ptr<AdsTestWorld> world;
  LevelConfig config;
  std::unique_ptr<RecordingScreens> screens;
  LevelStage stage;
  CanvasGroup* overlay = nullptr;
  CounterLevels* counter = nullptr;
  LevelHandler* handler = nullptr;
};

}  // namespace woffin::testing
