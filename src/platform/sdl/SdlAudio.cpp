#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#ifdef WOFFIN_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"

namespace woffin {

namespace {
constexpr int kChannels = 32;

#ifdef WOFFIN_HAS_ALSA
// ALSA prints every step of a failed device search on standard error (nine lines on a machine
// without a sound card); the one line that matters is SDL's reason, logged by Open.
void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
#endif

bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path audioFolder) : folder_(std::move(audioFolder)) {}

SdlAudio::~SdlAudio() {
  if (GetAudioOutput() == this) SetAudioOutput(nullptr);
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (audioSubsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
  if (open_) return true;
#ifdef WOFFIN_HAS_ALSA
  snd_lib_error_set_handler(&IgnoreAlsaMessage);
#endif
  Mix_Init(MIX_INIT_OGG);
  open_ = OpenMixer();
  if (!open_) {
    // A desktop without a sound device is an expected situation: one info line, no warning.
    const std::string reason = SDL_GetError();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    open_ = OpenMixer();
    Log::Info("no sound device (" + reason + "); " +
              (open_ ? std::string("sounds play silently") : "running muted (" + std::string(SDL_GetError()) + ")"));
  }
  if (!open_) return false;
  audioSubsystem_ = true;
  Mix_AllocateChannels(kChannels);
  owners_.assign(kChannels, nullptr);
  heldBySuspend_.assign(kChannels, false);
  return true;
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
  if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  for (const char* extension : {".wav", ".ogg"}) {
    const std::filesystem::path file = folder_ / (clip + extension);
    if (!std::filesystem::exists(file)) continue;
    chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) Log::Warning("cannot load " + file.string() + ": " + Mix_GetError());
    break;
  }
  if (!chunk) Log::Warning("no playable sound file for clip \"" + clip + "\" in " + folder_.string());
  chunks_[clip] = chunk;
  return chunk;
}

int SdlAudio::MixerVolume(const AudioSource& source, float scale) {
  if (source.mute()) return 0;
  return std::clamp(static_cast<int>(source.volume() * scale * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME);
}

int SdlAudio::ChannelOf(const AudioSource& source) const {
  for (int c = 0; c < static_cast<int>(owners_.size()); ++c)
    if (owners_[c] == &source) return c;
  return -1;
}

void SdlAudio::Release(const AudioSource& source) {
  if (const int c = ChannelOf(source); c >= 0) owners_[c] = nullptr;
}

void SdlAudio::Play(const AudioSource& source) {
  if (!open_) return;
  if (const int c = ChannelOf(source); c >= 0) {
    Mix_HaltChannel(c);
    owners_[c] = nullptr;
  }
  Mix_Chunk* chunk = Chunk(source.clip());
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, source.loop() ? -1 : 0);
  if (channel < 0) {
    Log::Warning("no free mixer channel for \"" + source.clip() + "\"");
    return;
  }
  Mix_Volume(channel, MixerVolume(source, 1));
  owners_[channel] = &source;
  heldBySuspend_[channel] = suspended_;
  if (suspended_) Mix_Pause(channel);  // starts with the return to the foreground
}

void SdlAudio::Stop(const AudioSource& source) {
  if (const int c = ChannelOf(source); c >= 0) {
    Mix_HaltChannel(c);
    owners_[c] = nullptr;
    heldBySuspend_[c] = false;
  }
}

void SdlAudio::Pause(const AudioSource& source) {
  if (const int c = ChannelOf(source); c >= 0) {
    Mix_Pause(c);
    heldBySuspend_[c] = false;  // paused by its source now: the return to the foreground keeps it paused
  }
}

void SdlAudio::Resume(const AudioSource& source) {
  const int c = ChannelOf(source);
  if (c < 0) return;
  if (suspended_) heldBySuspend_[c] = true;  // sounds again when the application comes back
  else Mix_Resume(c);
}

void SdlAudio::SuspendAll() {
  if (!open_ || suspended_) return;
  suspended_ = true;
  for (int c = 0; c < static_cast<int>(heldBySuspend_.size()); ++c) {
    heldBySuspend_[c] = Mix_Playing(c) && !Mix_Paused(c);
    if (heldBySuspend_[c]) Mix_Pause(c);
  }
}

void SdlAudio::ResumeAll() {
  if (!suspended_) return;
  suspended_ = false;
  for (int c = 0; c < static_cast<int>(heldBySuspend_.size()); ++c) {
    if (heldBySuspend_[c]) Mix_Resume(c);
    heldBySuspend_[c] = false;
  }
}

void SdlAudio::PlayOneShot(const AudioSource& source, const std::string& clip, float volumeScale) {
  if (!open_ || suspended_) return;  // nothing starts while in the background
  Mix_Chunk* chunk = Chunk(clip);
  if (!chunk) return;
  // Never take the channel of a source's own clip: that would cut it off.
  const int channel = Mix_PlayChannel(-1, chunk, 0);
  if (channel < 0) return;  // every channel busy: this effect is dropped
  owners_[channel] = nullptr;
  heldBySuspend_[channel] = false;
  Mix_Volume(channel, MixerVolume(source, volumeScale));
}

void SdlAudio::VolumeChanged(const AudioSource& source) {
  if (const int c = ChannelOf(source); c >= 0) Mix_Volume(c, MixerVolume(source, 1));
}

int SdlAudio::playingChannels() const { return open_ ? Mix_Playing(-1) : 0; }
int SdlAudio::pausedChannels() const { return open_ ? Mix_Paused(-1) : 0; }

void SdlAudio::Step(float /*dt*/, float /*unscaledDt*/) {
  for (int c = 0; c < static_cast<int>(owners_.size()); ++c) {
    const AudioSource* owner = owners_[c];
    if (owner == nullptr || Mix_Playing(c) || Mix_Paused(c)) continue;
    owners_[c] = nullptr;
    // Sources release their channel when stopped, disabled or destroyed, so an owner is live.
    const_cast<AudioSource*>(owner)->MarkFinished();
  }
}

}  // namespace woffin
