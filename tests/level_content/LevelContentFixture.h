#pragma once
// The gameplay stage of the gameplay tests with what hazards and props reach: a started player
// record (coins, vibration switch, current level), headless services (the vibrator), an audio
// output that writes down what is played, and level-file text with any object in it.

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/services/headless/HeadlessServices.h"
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

// Level-file text: dogs, homes and hints as in the gameplay tests, plus any object as raw JSON.
class ContentLevel {
 public:
  ContentLevel& Dog(const char* gender, float x, float y) {
    return Object("{\"Unit\": {\"gender\": \"" + std::string(gender) + "\", \"position\": " + P(x, y) + "}}");
  }
  ContentLevel& Home(const char* gender, float x, float y, const char* type = "Toilet") {
    return Object("{\"ToiletEditor\": {\"gender\": \"" + std::string(gender) + "\", \"type\": \"" + type +
                  "\", \"position\": " + P(x, y) + "}}");
  }
  ContentLevel& Hint(const std::vector<Vector2>& points, const char* color = "red") {
    std::string list;
    for (const Vector2& p : points) list += (list.empty() ? "" : ", ") + P(p.x, p.y);
    return Object("{\"Guide\": {\"color\": \"" + std::string(color) + "\", \"points\": [" + list + "]}}");
  }
  ContentLevel& Object(std::string json) {
    objects_.push_back(std::move(json));
    return *this;
  }
  ContentLevel& GuidesOnStart(bool on) {
    guidesOnStart_ = on;
    return *this;
  }
  std::string Text() const {
    std::ostringstream out;
    out << "{\"name\": \"test\", \"_guidesEnabledOnStart\": " << (guidesOnStart_ ? "true" : "false")
        << ", \"field\": {\"size\": [10.8, 19.2], \"background\": \"backgrounds/garden\"}, \"objects\": [";
    for (std::size_t i = 0; i < objects_.size(); ++i) out << (i ? ", " : "") << objects_[i];
    out << "]}";
    return out.str();
  }
  static std::string P(float x, float y) {
    std::ostringstream out;
    out << "[" << x << ", " << y << "]";
    return out.str();
  }

 private:
  std::vector<std::string> objects_;
  bool guidesOnStart_ = false;
};

class LevelContentFixture : public GameplayFixture {
 protected:
  LevelContentFixture() { SetAudioOutput(&audio); }
  ~LevelContentFixture() override { SetAudioOutput(nullptr); }

  // Builds the level and hands it to the drawing controller; no frame is stepped.
  Level& LoadContent(const ContentLevel& text) {
    LevelLoadResult loaded = ParseLevelText(text.Text(), "test.json");
    if (!loaded) {
      ADD_FAILURE() << loaded.error;
      throw std::runtime_error("test level refused");
    }
    GameObject& root = loaded.level->MakeTemplate().Instantiate();
    level = root.GetComponent<Level>();
    AttachLevel(stage, *level);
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
