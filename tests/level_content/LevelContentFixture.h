#pragma once
// The gameplay stage of the gameplay tests with what hazards and props reach: a started player
// record (coins, vibration switch, current level), headless services (the vibrator) and an audio
// output that writes down what is played.

#include <optional>
#include <string>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/headless/HeadlessServices.h"
#include "support/LevelText.h"
#include "support/ServicesPlayerRecord.h"

namespace woffin::testing {

class HeardAudio final : public AudioOutput {
 public:
  std::vector<std::string> commands;  // "play roar", "one-shot coin", ...
  int Count(const std::string& command) const {
    int n = 0;
    for (const std::string& c : commands) n += c == command;
    return n;
  }
  void Play(const AudioSource& s) override { commands.push_back("play " + s.clip()); }
  void Stop(const AudioSource&) override {}
  void Pause(const AudioSource&) override {}
  void Resume(const AudioSource&) override {}
  void PlayOneShot(const AudioSource&, const std::string& clip, float) override { commands.push_back("one-shot " + clip); }
  void VolumeChanged(const AudioSource&) override {}
};

class LevelContentFixture : public GameplayFixture {
 protected:
  LevelContentFixture() { SetAudioOutput(&audio); }
  ~LevelContentFixture() override { SetAudioOutput(nullptr); }

  // Builds the level and hands it to the drawing controller; no frame is stepped.
  Level& LoadContent(const LevelText& text) {
    BuildLevel(text);
    level->LevelComplete += Delegate<>::Keyed(&outcome, [this] { outcome = "won"; });
    level->LevelFail += Delegate<>::Keyed(&outcome, [this] { outcome = "lost"; });
    return *level;
  }
  template <class T>
  T& Find() {
    T* found = level->gameObject().GetComponentInChildren<T>(true);
    if (found == nullptr) throw std::runtime_error("no such component in the level");
    return *found;
  }
  GameObject* RootNamed(const char* name) { return host.engine().FindRoot(name); }
  int Coins() { return record.manager._playerData.coins; }

  HeadlessServices services;
  ServicesPlayerRecord record;
  HeardAudio audio;
  std::string outcome;  // "", "won" or "lost"
};

}  // namespace woffin::testing
