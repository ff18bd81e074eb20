#pragma once
// Plays the background music and the game's sound effects, honouring the settings' switches.
// One per process: the first manager becomes `instance` and survives scene loads; a later one
// removes itself (its component only). The scene sets the two players and the config table.
//
//   AudioManager::instance->PlaySfx(AudioClipId::buttonClick);

#include <map>
#include <string>
#include <vector>

#include "audio/AudioClipId.h"
#include "audio/AudioConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class GameObject;

class AudioManager : public Component {
 public:
  // How long after start the music begins.
  static constexpr float kMusicDelay = 0.3f;

  // The live manager; reads as missing when there is none.
  static inline Ref<AudioManager> instance;

  Ref<AudioSource> audioSource;  // plays the effects, as one-shots
  Ref<AudioSource> bgMusic;      // holds the music; its clip and looping are set by the scene
  std::vector<AudioConfig> config;
  std::map<AudioClipId, std::string> audioDict;  // filled at start

  void Awake() override;
  void Start() override;

  // Plays an effect once over whatever plays, when sound is on and the id has a clip.
  void PlaySfx(AudioClipId id);
  // Resumes the music where it was paused (starts it when it never played).
  void PlayMusic();
  // Pauses the music.
  void StopMusic();

 private:
  Routine StartMusicAfterDelay();
};

// Builds a manager object as the game scene has it: the manager, an effects player and a music
// player on the catalogue's music clip.
AudioManager& CreateAudioManager(const AudioCatalogue& catalogue, GameObject* parent = nullptr);

}  // namespace woffin
