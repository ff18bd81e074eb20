/*
 * Keeps one manager across scene loads and drives two audio sources, one for effects and one for
 * music. Awake settles which manager is the instance, then Start fills the lookup table that
 * PlaySfx reads and schedules the music. The sound switch is checked at each effect, but the music
 * switch only once, after the start delay; PlayMusic and StopMusic leave that check to their
 * caller.
 */
#include "audio/AudioManager.h"

#include "audio/AudioSettings.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

void AudioManager::Awake() {
  if (!instance) instance = this;
  else if (instance.get() != this) Destroy(this);
  // Goes through instance rather than this, so a waking duplicate never marks its own object as
  // persistent.
  instance->gameObject().engine().DontDestroyOnLoad(instance->gameObject());
}

void AudioManager::Start() {
  // A duplicate is on its way out: it must neither start the music nor fill its table.
  if (instance.get() != this) return;
  StartCoroutine(StartMusicAfterDelay());
  // The first clip listed for an id stays: coin given as "a" and later as "b" plays "a".
  for (const AudioConfig& entry : config)
    if (!audioDict.contains(entry.id)) audioDict[entry.id] = entry.clip;
}

Routine AudioManager::StartMusicAfterDelay() {
  co_await Wait(kMusicDelay);
  // The switch is read after the wait, so a change made during the delay still counts.
  if (AudioSettings::HasRecord() && AudioSettings::IsOn(ETypeSettingControl::MUSIC) && bgMusic) bgMusic->Play();
}

void AudioManager::PlaySfx(AudioClipId id) {
  if (!AudioSettings::IsOn(ETypeSettingControl::SOUND)) return;
  const auto clip = audioDict.find(id);
  if (clip == audioDict.end() || !audioSource) return;
  audioSource->SetClip(clip->second);
  audioSource->PlayOneShot(clip->second);
}

void AudioManager::PlayMusic() {
  if (!bgMusic) return;
  // Music that is already playing matches neither state and is not restarted.
  if (bgMusic->state() == AudioState::Paused) bgMusic->UnPause();
  else if (bgMusic->state() == AudioState::Stopped) bgMusic->Play();
}

void AudioManager::StopMusic() {
  if (bgMusic) bgMusic->Pause();
}

AudioManager& CreateAudioManager(const AudioCatalogue& catalogue, GameObject* parent) {
  BuildScope scope(parent ? parent->engine() : Engine::Current());
  GameObject& object = GameObject::Create("AudioManager", parent);
  AudioManager& manager = object.AddComponent<AudioManager>();
  manager.audioSource = &GameObject::Create("Sfx", &object).AddComponent<AudioSource>();
  AudioSource& music = GameObject::Create("Music", &object).AddComponent<AudioSource>();
  music.SetClip(catalogue.musicClip);
  music.SetLoop(catalogue.musicLoop);
  manager.bgMusic = &music;
  manager.config = catalogue.config;
  return manager;
}

}  // namespace woffin
