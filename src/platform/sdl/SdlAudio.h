#pragma once
// The desktop audio output: plays what audio sources ask for through SDL2_mixer.
//   - Each Play takes a mixer channel of its own; pause and resume keep the position, so music
//     paused by its switch resumes where it was.
//   - One-shots take any free channel and overlap each other and the source's own clip.
//   - Clips are files in the audio folder named after the clip ("coin" -> coin.wav or coin.ogg),
//     loaded on first use; a missing file is logged once and plays nothing.
// Without a sound device the mixer is opened on SDL's dummy driver; when that fails too the game
// runs muted. Install with SetAudioOutput(&audio) and step it each frame (it is a FrameSystem)
// so that single plays report their end; uninstall before destroying it.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Engine.h"

struct Mix_Chunk;

namespace woffin {

class SdlAudio final : public AudioOutput, public FrameSystem {
 public:
  explicit SdlAudio(std::filesystem::path audioFolder);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the mixer (falling back to the dummy driver); false when running muted.
  bool Open();
  bool muted() const { return !open_; }

  void Play(const AudioSource& source) override;
  void Stop(const AudioSource& source) override;
  void Pause(const AudioSource& source) override;
  void Resume(const AudioSource& source) override;
  void PlayOneShot(const AudioSource& source, const std::string& clip, float volumeScale) override;
  void VolumeChanged(const AudioSource& source) override;

  // Reports finished single plays to their sources.
  void Step(float dt, float unscaledDt) override;

  // While the application is in the background: pauses whatever sounds and, on ResumeAll,
  // resumes exactly that, so music the player paused stays paused. Sources paused or resumed in
  // between are honoured when the application comes back.
  void SuspendAll();
  void ResumeAll();
  bool suspended() const { return suspended_; }

  // Mixer channels now sounding, and those of them paused (for diagnostics and tests).
  int playingChannels() const;
  int pausedChannels() const;

 private:
  Mix_Chunk* Chunk(const std::string& clip);
  int ChannelOf(const AudioSource& source) const;
  void Release(const AudioSource& source);
  static int MixerVolume(const AudioSource& source, float scale);

  std::filesystem::path folder_;
  std::map<std::string, Mix_Chunk*> chunks_;  // null entries: files known to be missing
  std::vector<const AudioSource*> owners_;    // per channel: the source whose Play it holds
  std::vector<bool> heldBySuspend_;           // per channel: paused by SuspendAll, to resume
  bool suspended_ = false;
  bool open_ = false;
  bool audioSubsystem_ = false;
};

}  // namespace woffin
