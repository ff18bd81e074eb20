// The audio manager: its clip table, the switches it honours, the music delay, and the one
// manager per process.
#include <gtest/gtest.h>

#include <algorithm>

#include "AudioFixture.h"

namespace woffin {
namespace {

// Drives an AudioManager on a simulated clock and judges it by the commands that reach the
// recording output. Most tests call StartManager, which steps half a second and so passes the
// music delay. The tests that examine the start itself create the manager directly or through a
// scene. Switches are changed in the player record's settings, either before the manager is
// created or between two effects, to show when they are read.
class AudioManagerTest : public ::testing::Test, protected AudioFixture {
 protected:
  std::vector<std::string> OneShots() const {
    std::vector<std::string> out;
    // The prefix "one-shot " is nine characters long, so "one-shot coin" yields "coin". Music
    // commands are left out and the order of the effects is kept.
    for (const auto& c : output.commands)
      if (c.starts_with("one-shot ")) out.push_back(c.substr(9));
    return out;
  }
};

TEST_F(AudioManagerTest, TheFirstClipConfiguredForAnIdWins) {
  AudioManager& manager = StartManager();
  manager.PlaySfx(AudioClipId::coin);
  manager.PlaySfx(AudioClipId::buttonClick);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"coin", "button_click"}));
  // The catalogue has four entries, but two share the coin id, which leaves three keys.
  EXPECT_EQ(manager.audioDict.size(), 3u);
}

TEST_F(AudioManagerTest, AnIdWithoutAClipPlaysNothing) {
  AudioManager& manager = StartManager();
  manager.PlaySfx(AudioClipId::takeCoinByAds);
  EXPECT_TRUE(OneShots().empty());
}

TEST_F(AudioManagerTest, EffectsOverlapAsOneShots) {
  AudioManager& manager = StartManager();
  manager.PlaySfx(AudioClipId::coin);
  manager.PlaySfx(AudioClipId::coin);
  EXPECT_EQ(OneShots(), (std::vector<std::string>{"coin", "coin"}));
  EXPECT_EQ(std::count(output.commands.begin(), output.commands.end(), "stop coin"), 0) << "nothing is cut off";
}

TEST_F(AudioManagerTest, WithSoundOffNoEffectPlaysButTheMusicGoesOn) {
  setting().enableSound = false;
  AudioManager& manager = StartManager();
  manager.PlaySfx(AudioClipId::buttonClick);
  manager.PlaySfx(AudioClipId::nope);
  EXPECT_TRUE(OneShots().empty());
  EXPECT_TRUE(manager.bgMusic->isPlaying());
}

TEST_F(AudioManagerTest, TheSoundSwitchIsReadAtEveryEffect) {
  AudioManager& manager = StartManager();
  setting().enableSound = false;
  manager.PlaySfx(AudioClipId::coin);
  setting().enableSound = true;
  manager.PlaySfx(AudioClipId::nope);
  EXPECT_EQ(OneShots(), std::vector<std::string>{"nope"});
}

TEST_F(AudioManagerTest, MusicStartsAfterItsDelayOnlyWhenTheMusicSwitchIsOn) {
  struct Case {
    const char* name;
    bool music;
    bool expectPlaying;
  };
  for (const Case c : {Case{"music on", true, true}, Case{"music off", false, false}}) {
    // Each case has its own host, stepped to 0.25 s and then to 0.35 s, one moment on either side
    // of the 0.3 s delay.
    HeadlessHost run;
    setting().enableMusic = c.music;
    AudioManager& manager = CreateAudioManager(Catalogue());
    run.StepSeconds(0.25);
    EXPECT_FALSE(manager.bgMusic->isPlaying()) << c.name << ": not before 0.3 s";
    run.StepSeconds(0.1);
    EXPECT_EQ(manager.bgMusic->isPlaying(), c.expectPlaying) << c.name;
  }
}

TEST_F(AudioManagerTest, WithoutAPlayerRecordTheMusicStaysOff) {
  // Destroying the record before the manager exists means there is no music switch to read when
  // the delay ends.
  record.reset();
  ASSERT_FALSE(PlayerDataManager::HasInstance());
  AudioManager& manager = CreateAudioManager(Catalogue());
  host.StepSeconds(0.5);
  EXPECT_FALSE(manager.bgMusic->isPlaying());
}

TEST_F(AudioManagerTest, PausedMusicResumesWhereItWasInsteadOfRestarting) {
  AudioManager& manager = StartManager();
  // Drops the "play music" from the start, so that only the pause and the resume are compared.
  output.commands.clear();
  manager.StopMusic();
  manager.PlayMusic();
  manager.PlayMusic();  // already playing: left alone
  EXPECT_EQ(output.commands, (std::vector<std::string>{"pause music", "resume music"}));
}

TEST_F(AudioManagerTest, ASecondManagerRemovesItselfAndTheFirstKeepsPlaying) {
  // The manager is built by the scene's own builder, so loading the scene again brings a second
  // one while the first is still there.
  host.engine().RegisterScene(1, [](Engine&) { CreateAudioManager(Catalogue()); });
  host.engine().LoadSceneImmediately(1);
  host.StepSeconds(0.5);
  AudioManager* first = AudioManager::instance.get();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(first->bgMusic->isPlaying());

  host.engine().LoadSceneImmediately(1);  // the next scene brings its own manager
  // Long enough for the second manager's music delay to run out, so a duplicate that was still
  // alive would show up as another "play music".
  host.StepSeconds(0.5);
  EXPECT_EQ(AudioManager::instance.get(), first);
  EXPECT_TRUE(first->bgMusic->isPlaying());
  int managers = 0;
  // Sums over every root object, because the surviving manager and the newly loaded scene need not
  // share one.
  for (const auto& root : host.engine().roots())
    managers += static_cast<int>(root->GetComponentsInChildren<AudioManager>(true).size());
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(std::count(output.commands.begin(), output.commands.end(), "play music"), 1)
      << "the duplicate never started the music";
}

}  // namespace
}  // namespace woffin
