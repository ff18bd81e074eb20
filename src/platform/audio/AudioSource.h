#pragma once
// An audio source on a scene object: a clip, loop and volume, and play, stop, pause and
// one-shot commands. Each source records what it played (tests read the record); the installed
// AudioOutput, if any, makes it heard. Disabling or destroying the source stops its clip.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"

namespace woffin {

enum class AudioState { Stopped, Playing, Paused };

struct AudioPlayRecord {
  std::string clip;
  bool oneShot = false;
  double time = 0;  // game time of the command
};

class AudioSource : public Component {
 public:
  // Clip id: a sound file name under assets/sounds without its extension ("walk").
  const std::string& clip() const { return clip_; }
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  // Starts the clip each time the source is enabled.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool value) { playOnAwake_ = value; }

  // Starts the clip from its beginning (also when it was playing or paused). A source that is
  // not active, or has no clip, plays nothing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const std::string& clip, float volumeScale = 1);

  AudioState state() const { return state_; }
  // True while the clip plays: a looping clip until stopped; a single play for as long as the
  // back end reports, or (headless) until stopped.
  bool isPlaying() const { return state_ == AudioState::Playing; }
  // The back end reports that a single play reached its end.
  void MarkFinished() {
    if (!loop_) state_ = AudioState::Stopped;
  }

  const std::vector<AudioPlayRecord>& played() const { return played_; }
  std::size_t stopCount() const { return stops_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string clip_;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = false;
  float volume_ = 1;
  AudioState state_ = AudioState::Stopped;
  std::vector<AudioPlayRecord> played_;
  std::size_t stops_ = 0;
};

}  // namespace woffin
