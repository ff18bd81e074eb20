#pragma once
// An engine with a started player record and an audio output that writes down every command,
// so tests see what would be heard.

#include <optional>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "platform/audio/AudioOutput.h"
#include "platform/headless/HeadlessHost.h"
#include "support/ServicesPlayerRecord.h"

namespace woffin {

class RecordingAudioOutput final : public AudioOutput {
 public:
  std::vector<std::string> commands;  // "play music", "pause music", "one-shot coin", ...

  void Play(const AudioSource& s) override { commands.push_back("play " + s.clip()); }
  void Stop(const AudioSource& s) override { commands.push_back("stop " + s.clip()); }
  void Pause(const AudioSource& s) override { commands.push_back("pause " + s.clip()); }
  void Resume(const AudioSource& s) override { commands.push_back("resume " + s.clip()); }
  void PlayOneShot(const AudioSource&, const std::string& clip, float) override {
    commands.push_back("one-shot " + clip);
  }
  void VolumeChanged(const AudioSource&) override {}
};

class AudioFixture {
 public:
  AudioFixture() { SetAudioOutput(&output); }
  ~AudioFixture() { SetAudioOutput(nullptr); }

  static AudioCatalogue Catalogue() {
    AudioCatalogue catalogue;
    catalogue.config = {{AudioClipId::buttonClick, "button_click"},
                        {AudioClipId::coin, "coin"},
                        {AudioClipId::coin, "coin_other"},  // a later duplicate: ignored
                        {AudioClipId::nope, "nope"}};
    catalogue.musicClip = "music";
    return catalogue;
  }
  // A manager as the scene builds it, started and past its music delay.
  AudioManager& StartManager() {
    AudioManager& manager = CreateAudioManager(Catalogue());
    host.StepSeconds(0.5);
    return manager;
  }

  DataSetting& setting() { return record->manager._setting; }

  HeadlessHost host;
  std::optional<ServicesPlayerRecord> record{std::in_place};  // reset it for a run without one
  RecordingAudioOutput output;
};

}  // namespace woffin
