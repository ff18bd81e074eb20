// The settings toggle: it shows the stored switch, a tap flips and stores it, the knob slides,
// and the music toggle pauses and resumes the music.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "audio/SwitcherSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace woffin {
namespace {

// Builds a settings toggle by hand and follows a tap through it: the button's click reaches the
// toggle, which flips its value, writes its own switch to the player record, saves, and changes
// sprites and knob position. For the music control the tap also reaches the audio manager.
// SetCurrentState goes the other way, from the stored setting to the picture, so tests call it
// after changing the record directly. The knob's slide needs the host's clock to advance.
class SwitcherSoundTest : public ::testing::Test, protected AudioFixture {
 protected:
  // A toggle as the options panel has it: track, knob and button.
  SwitcherSound& MakeToggle(ETypeSettingControl control) {
    GameObject& root = GameObject::Create("Toggle");
    root.AddComponent<RectTransform>();
    SwitcherSound& toggle = root.AddComponent<SwitcherSound>();
    toggle.eTypeSettingControl = control;
    toggle.spriteBgEnable = "ui/track_on";
    toggle.spriteBgDisable = "ui/track_off";
    toggle.spriteBtnEnable = "ui/knob_on";
    toggle.spriteBtnDisable = "ui/knob_off";
    // Horizontal knob positions for on and off. They differ only in sign, so a knob in mid-slide
    // lies strictly between -40 and 40.
    toggle.posEnable = 40;
    toggle.posDisable = -40;
    toggle.imgBg = &root.AddComponent<Image>();
    toggle.btn = &root.AddComponent<Button>();
    GameObject& knob = GameObject::Create("Knob", &root);
    knob.AddComponent<RectTransform>();
    toggle.imgButton = &knob.AddComponent<Image>();
    // Wiring done: enable it again so that it subscribes to its button, as a built panel would.
    toggle.SetEnabled(false);
    toggle.SetEnabled(true);
    return toggle;
  }
  // Reads the one field that belongs to a control, independently of the toggle's own mapping, so a
  // toggle wired to the wrong switch is noticed.
  static bool Stored(const DataSetting& s, ETypeSettingControl control) {
    switch (control) {
      case ETypeSettingControl::SOUND: return s.enableSound;
      case ETypeSettingControl::MUSIC: return s.enableMusic;
      case ETypeSettingControl::VIBRATE: return s.enableVibrate;
    }
    // Reached only with a value outside the three cases above.
    return false;
  }
  static float KnobX(const SwitcherSound& toggle) { return toggle.imgButton->rectTransform()->anchoredPosition().x; }
};

TEST_F(SwitcherSoundTest, EveryToggleShowsAndFlipsItsOwnSwitch) {
  for (ETypeSettingControl control :
       {ETypeSettingControl::SOUND, ETypeSettingControl::MUSIC, ETypeSettingControl::VIBRATE}) {
    SCOPED_TRACE(static_cast<int>(control));
    // Back to the defaults, since the previous round ended with its own switch turned off.
    setting() = DataSetting{};
    SwitcherSound& toggle = MakeToggle(control);

    // Stored off: shown off at once.
    DataSetting stored{};
    // Exactly one of these three conditions holds in each round, so the record differs from the
    // defaults in a single switch.
    if (control == ETypeSettingControl::SOUND) stored.enableSound = false;
    if (control == ETypeSettingControl::MUSIC) stored.enableMusic = false;
    if (control == ETypeSettingControl::VIBRATE) stored.enableVibrate = false;
    setting() = stored;
    // The record was changed behind the toggle's back, so it has to be told to read it again.
    toggle.SetCurrentState();
    EXPECT_FALSE(toggle.currentValue);
    EXPECT_EQ(toggle.imgBg->sprite(), "ui/track_off");
    EXPECT_EQ(toggle.imgButton->sprite(), "ui/knob_off");
    EXPECT_FLOAT_EQ(KnobX(toggle), -40);

    // A tap turns it on, stores only this switch, and saves the settings.
    const int savesBefore = record->preferences.changeCount();
    toggle.btn->Click();
    EXPECT_TRUE(toggle.currentValue);
    EXPECT_TRUE(Stored(setting(), control));
    // The defaults have every switch on. After the tap the whole record must equal them again,
    // which covers both the flipped switch and the two others.
    DataSetting expected{};
    EXPECT_EQ(setting(), expected) << "the other switches are untouched";
    EXPECT_GT(record->preferences.changeCount(), savesBefore);
    EXPECT_EQ(toggle.imgBg->sprite(), "ui/track_on");
    EXPECT_EQ(toggle.imgButton->sprite(), "ui/knob_on");

    // And another turns it off again.
    toggle.btn->Click();
    EXPECT_FALSE(Stored(setting(), control));
    // Each round removes its toggle and runs a frame, so the next control is tested on a new
    // object.
    Destroy(&toggle.gameObject());
    host.Step();
  }
}

TEST_F(SwitcherSoundTest, TheKnobSlidesAfterATapButJumpsWhenShown) {
  SwitcherSound& toggle = MakeToggle(ETypeSettingControl::SOUND);
  toggle.SetCurrentState();
  EXPECT_FLOAT_EQ(KnobX(toggle), 40);
  toggle.btn->Click();
  // After 0.15 s the knob must still be on its way from 40 to -40. The next step brings the total
  // to 0.35 s, by which time it must have arrived exactly.
  host.StepSeconds(0.15);
  EXPECT_LT(KnobX(toggle), 40);
  EXPECT_GT(KnobX(toggle), -40);
  host.StepSeconds(0.2);
  EXPECT_FLOAT_EQ(KnobX(toggle), -40);
  EXPECT_FLOAT_EQ(toggle.imgButton->rectTransform()->anchoredPosition().y, 0);
}

TEST_F(SwitcherSoundTest, AToggleThatIsNotEnabledIgnoresItsButton) {
  SwitcherSound& toggle = MakeToggle(ETypeSettingControl::VIBRATE);
  toggle.SetEnabled(false);
  // Invoking the event directly runs whatever is still subscribed, so an unchanged value shows
  // that disabling removed the toggle's handler.
  toggle.btn->onClick().Invoke();
  EXPECT_TRUE(toggle.currentValue);
  EXPECT_TRUE(setting().enableVibrate);
  toggle.SetEnabled(true);
  toggle.btn->Click();
  EXPECT_FALSE(setting().enableVibrate);
  // By now the toggle has been switched off and on twice, once in MakeToggle and once here. Each
  // disable must take away what the enable before it added, or one tap would flip the value more
  // than once.
  EXPECT_EQ(toggle.btn->onClick().size(), 1u) << "subscribed once however often enabled";
}

TEST_F(SwitcherSoundTest, TheMusicTogglePausesAndResumesTheMusic) {
  AudioManager& manager = StartManager();
  SwitcherSound& toggle = MakeToggle(ETypeSettingControl::MUSIC);
  toggle.SetCurrentState();
  // Forgets the initial "play music", so the list below holds only what the two taps caused.
  output.commands.clear();
  toggle.btn->Click();
  EXPECT_EQ(manager.bgMusic->state(), AudioState::Paused);
  toggle.btn->Click();
  EXPECT_TRUE(manager.bgMusic->isPlaying());
  EXPECT_EQ(output.commands, (std::vector<std::string>{"pause music", "resume music"}));
}

TEST_F(SwitcherSoundTest, TheSoundToggleLeavesTheMusicAlone) {
  AudioManager& manager = StartManager();
  SwitcherSound& toggle = MakeToggle(ETypeSettingControl::SOUND);
  toggle.SetCurrentState();
  // Sound is on by default, so this tap turns it off and the effect requested below must not reach
  // the output.
  toggle.btn->Click();
  EXPECT_TRUE(manager.bgMusic->isPlaying());
  manager.PlaySfx(AudioClipId::buttonClick);
  EXPECT_EQ(std::count(output.commands.begin(), output.commands.end(), "one-shot button_click"), 0);
}

}  // namespace
}  // namespace woffin
