/*
 * Keeps each source's state and play record, and passes commands that take effect to the one
 * output installed for the process, if any. Play starts from any state, Pause works only while
 * playing and UnPause only while paused. The state changes before the output is called, so the
 * output sees the new one.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace woffin {

namespace {
AudioOutput* g_output = nullptr;

double Now() { return Engine::HasCurrent() ? Engine::Current().time().time : 0; }
}  // namespace

void SetAudioOutput(AudioOutput* output) { g_output = output; }
AudioOutput* GetAudioOutput() { return g_output; }

void AudioSource::SetVolume(float volume) {
  volume_ = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
  if (g_output && state_ != AudioState::Stopped) g_output->VolumeChanged(*this);
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  if (g_output && state_ != AudioState::Stopped) g_output->VolumeChanged(*this);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled() || clip_.empty()) return;
  state_ = AudioState::Playing;
  played_.push_back({clip_, false, Now()});
  if (g_output) g_output->Play(*this);
}

void AudioSource::Stop() {
  // Counts each request, even on a source already stopped; OnDisable stops the clip without
  // counting.
  ++stops_;
  if (state_ == AudioState::Stopped) return;
  state_ = AudioState::Stopped;
  if (g_output) g_output->Stop(*this);
}

void AudioSource::Pause() {
  if (state_ != AudioState::Playing) return;
  state_ = AudioState::Paused;
  if (g_output) g_output->Pause(*this);
}

void AudioSource::UnPause() {
  if (state_ != AudioState::Paused) return;
  state_ = AudioState::Playing;
  if (g_output) g_output->Resume(*this);
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  if (!isActiveAndEnabled() || clip.empty()) return;
  // Leaves state_ alone: a source that has played only one-shots still reads as stopped, and Stop
  // then sends nothing to the output.
  played_.push_back({clip, true, Now()});
  if (g_output) g_output->PlayOneShot(*this, clip, volumeScale);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  if (state_ == AudioState::Stopped) return;
  state_ = AudioState::Stopped;
  if (g_output) g_output->Stop(*this);
}

}  // namespace woffin
