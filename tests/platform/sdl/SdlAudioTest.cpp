// The desktop audio output on SDL's dummy driver: effects overlap, paused music keeps its
// channel and resumes, a finished single play is reported to its source, a missing file is
// tolerated.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/assets/AssetsDirectory.h"
#include "platform/audio/AudioSource.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlAudio.h"

namespace woffin {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  SdlAudioTest() : audio(std::filesystem::path(AssetsDirectory()) / "audio") {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    opened = audio.Open();
    SetAudioOutput(&audio);
    host.engine().AddSystem(FramePhase::Render, &audio);
  }
  ~SdlAudioTest() override {
    host.engine().RemoveSystem(&audio);
    SetAudioOutput(nullptr);
  }
  AudioSource& Source(const char* clip, bool loop) {
    AudioSource& source = GameObject::Create(clip).AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetLoop(loop);
    return source;
  }

  HeadlessHost host;
  SdlAudio audio;
  bool opened = false;
};

TEST_F(SdlAudioTest, OneShotsOverlapAndPausedMusicResumesOnItsChannel) {
  if (!opened) GTEST_SKIP() << "no audio driver at all: the game runs muted";
  AudioSource& music = Source("music", true);
  AudioSource& effects = Source("button_click", false);
  music.Play();
  effects.PlayOneShot("coin");
  effects.PlayOneShot("coin");
  EXPECT_EQ(audio.playingChannels(), 3);
  music.Pause();
  EXPECT_EQ(audio.pausedChannels(), 1);
  EXPECT_EQ(audio.playingChannels(), 3) << "a paused channel stays held";
  music.UnPause();
  EXPECT_EQ(audio.pausedChannels(), 0);
  music.Stop();
  effects.Stop();  // one-shots are not the source's own clip: they play on
  EXPECT_EQ(audio.playingChannels(), 2);
}

TEST_F(SdlAudioTest, ASinglePlayReportsItsEndToItsSource) {
  if (!opened) GTEST_SKIP() << "no audio driver at all: the game runs muted";
  AudioSource& click = Source("button_click", false);
  click.Play();
  ASSERT_TRUE(click.isPlaying());
  // The dummy driver consumes sound in real time; the click lasts 0.09 s.
  for (int i = 0; i < 200 && click.isPlaying(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    host.Step();
  }
  EXPECT_FALSE(click.isPlaying());
}

TEST_F(SdlAudioTest, AClipWithoutAFileIsLoggedOnceAndPlaysNothing) {
  if (!opened) GTEST_SKIP() << "no audio driver at all: the game runs muted";
  LogCapture capture;
  AudioSource& source = Source("no_such_clip", false);
  source.Play();
  source.PlayOneShot("no_such_clip");
  EXPECT_EQ(audio.playingChannels(), 0);
  int warnings = 0;
  for (const LogLine& line : capture.lines()) warnings += line.text.find("no_such_clip") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(SdlAudioTest, ComingBackFromTheBackgroundKeepsMusicThePlayerPausedPaused) {
  if (!opened) GTEST_SKIP() << "no audio driver at all: the game runs muted";
  AudioSource& music = Source("music", true);
  AudioSource& walk = Source("walk", true);
  music.Play();
  walk.Play();
  music.Pause();  // the music switch is off
  audio.SuspendAll();
  EXPECT_EQ(audio.pausedChannels(), 2);
  walk.PlayOneShot("coin");  // nothing starts in the background
  EXPECT_EQ(audio.playingChannels(), 2);
  audio.ResumeAll();
  EXPECT_EQ(audio.pausedChannels(), 1) << "only the walk sounds again";
  EXPECT_EQ(music.state(), AudioState::Paused);

  // Switched on while in the background: it sounds once the game is back.
  audio.SuspendAll();
  music.UnPause();
  EXPECT_EQ(audio.pausedChannels(), 2);
  audio.ResumeAll();
  EXPECT_EQ(audio.pausedChannels(), 0);
}

// A machine without a sound card: the search for a device through the system's sound library
// leaves one info line and nothing on the terminal.
TEST(SdlAudioDeviceTest, AMissingSoundDeviceIsOneInfoLine) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  LogCapture capture;
  ::testing::internal::CaptureStderr();
  bool opened = false;
  {
    SdlAudio audio(std::filesystem::path(AssetsDirectory()) / "audio");
    opened = audio.Open();
  }
  const std::string terminal = ::testing::internal::GetCapturedStderr();
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  if (!capture.Contains(LogLevel::Info, "no sound device")) GTEST_SKIP() << "this machine has a sound device";
  EXPECT_TRUE(opened) << "the dummy driver takes over";
  EXPECT_EQ(terminal, "") << "the sound library's own messages stay off the terminal";
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0].level, LogLevel::Info);
}

}  // namespace
}  // namespace woffin
