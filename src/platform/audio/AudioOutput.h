#pragma once
// Where audio sources send what they do. The desktop back end installs one that plays the
// clips; without one (headless) sources only keep their own records.

#include <string>

namespace woffin {

class AudioSource;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // The source's clip starts from its beginning (source.loop() says whether it repeats).
  virtual void Play(const AudioSource& source) = 0;
  virtual void Stop(const AudioSource& source) = 0;
  virtual void Pause(const AudioSource& source) = 0;
  virtual void Resume(const AudioSource& source) = 0;
  // A clip played once over whatever the source plays; it is not stopped with the source.
  virtual void PlayOneShot(const AudioSource& source, const std::string& clip, float volumeScale) = 0;
  // The source's volume or mute changed while it may be playing.
  virtual void VolumeChanged(const AudioSource& source) = 0;
};

// The output every source reports to, or null. The caller keeps ownership and must uninstall
// it (SetAudioOutput(nullptr)) before destroying it.
void SetAudioOutput(AudioOutput* output);
AudioOutput* GetAudioOutput();

}  // namespace woffin
