// The options panel and the small popups as the game builds them, driven by finger: the three
// switches act at once and are stored, the language button opens the picker the hub holds, the
// support mail is one escaped mailto link, the rating popup's stars and its store link, the exit
// popup's Quit, and the no-internet popup closed while it still opens.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "audio/SwitcherSound.h"
#include "audio/Vibrate.h"
#include "platform/services/desktop/DesktopAppInfo.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "tests/audio/AudioFixture.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/OptionsPanel.h"
#include "ui/PopupExit.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"

namespace woffin::ui_test {
namespace {

// The text that a mail program reads back from a percent-escaped one.
std::string PercentDecoded(const std::string& escaped) {
  std::string out;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    if (escaped[i] == '%' && i + 2 < escaped.size()) {
      out += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += escaped[i];
    }
  }
  return out;
}

class OptionsTest : public ScreensTest {
 protected:
  void SetUp() override {
    SetAudioOutput(&output);
    ScreensTest::SetUp();
    BuildScope scope(host.engine());
    audio = &CreateAudioManager(AudioFixture::Catalogue());
  }
  void TearDown() override {
    ScreensTest::TearDown();
    SetAudioOutput(nullptr);
  }

  void OpenOptions() {
    Tap("Screens/Overlay/Band/Options");
    Seconds(0.6);
    ASSERT_TRUE(Shown("Screens/Options"));
  }
  DataSetting& setting() { return record.manager._setting; }
  // The settings as stored: the preferences' "Setting" text.
  nlohmann::json StoredSetting() { return nlohmann::json::parse(record.preferences.GetString("Setting")); }
  SwitcherSound& Toggle(const std::string& row) { return *Object("Screens/Options/Frame/" + row).GetComponent<SwitcherSound>(); }
  int OneShots() const {
    return static_cast<int>(std::count_if(output.commands.begin(), output.commands.end(),
                                          [](const std::string& c) { return c.starts_with("one-shot"); }));
  }

  HeadlessServices services;
  RecordingAudioOutput output;
  AudioManager* audio = nullptr;
};

TEST_F(OptionsTest, OpeningShowsEachSwitchAsStoredWithoutAnimation) {
  setting() = DataSetting{.enableMusic = false, .enableSound = true, .enableVibrate = false};
  Tap("Screens/Overlay/Band/Options");
  for (const auto& [row, on] : {std::pair{"Music", false}, {"Sound", true}, {"Vibration", false}}) {
    SCOPED_TRACE(row);
    SwitcherSound& toggle = Toggle(row);
    EXPECT_EQ(toggle.currentValue, on);
    EXPECT_EQ(toggle.imgBg->sprite(), on ? "options/switch_on" : "options/switch_off");
    EXPECT_EQ(toggle.imgButton->sprite(), on ? "options/knob_on" : "options/knob_off");
    // The frame after the tap: the knob already where it rests.
    EXPECT_FLOAT_EQ(toggle.imgButton->rectTransform()->anchoredPosition().x, on ? toggle.posEnable : toggle.posDisable);
    EXPECT_GT(toggle.posEnable, toggle.posDisable) << "on is to the right";
  }
}

// A tap on a row flips its switch, stores it at once, and what the switch governs follows at
// once: the music pauses, effects stop, vibration stops; a second tap brings it back.
TEST_F(OptionsTest, EachRowFlipsItsOwnSwitchAndItActsAtOnce) {
  struct Case {
    const char* row;
    const char* key;
    // Whether what the switch governs is heard or felt now (it runs the thing once).
    std::function<bool()> acts;
  };
  const Case cases[] = {
      {"Music", "enableMusic", [this] { return audio->bgMusic->isPlaying(); }},
      {"Sound", "enableSound",
       [this] {
         const int before = OneShots();
         audio->PlaySfx(AudioClipId::coin);
         return OneShots() > before;
       }},
      {"Vibration", "enableVibrate",
       [this] {
         const std::size_t before = services.nativeBridge.vibrations().size();
         Vibrate::Vibrated(250);
         return services.nativeBridge.vibrations().size() > before;
       }},
  };
  OpenOptions();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(c.acts());
    const nlohmann::json before = StoredSetting();
    Tap(std::string("Screens/Options/Frame/") + c.row);
    nlohmann::json expected = before;
    expected[c.key] = false;
    EXPECT_EQ(StoredSetting(), expected) << "only this switch, stored at once";
    EXPECT_FALSE(c.acts());
    EXPECT_EQ(Toggle(c.row).imgBg->sprite(), "options/switch_off");
    Tap(std::string("Screens/Options/Frame/") + c.row);
    EXPECT_EQ(StoredSetting(), before);
    EXPECT_TRUE(c.acts());
  }
}

TEST_F(OptionsTest, TheCloseCrossShrinksThePanelAwayAndTheBackKeyBringsItBack) {
  OpenOptions();
  Tap("Screens/Options/Frame/Close");
  EXPECT_FALSE(Shown("Screens/Options/Dim"));
  Seconds(0.4);
  EXPECT_FALSE(Shown("Screens/Options"));
  host.pointer().PressBack();
  host.Step();
  Seconds(0.6);
  ASSERT_TRUE(Shown("Screens/Options"));
  EXPECT_TRUE(Shown("Screens/Options/Dim"));
  EXPECT_FLOAT_EQ(Object("Screens/Options/Frame").transform().localScale().x, 1);
  // Grown back, its rows take taps again.
  Tap("Screens/Options/Frame/Sound");
  EXPECT_FALSE(setting().enableSound);
}

TEST_F(OptionsTest, TheLanguageButtonOpensThePickerOverThePanel) {
  OpenOptions();
  ASSERT_FALSE(Shown("Screens/SelectLanguage"));
  Tap("Screens/Options/Frame/Language");
  EXPECT_TRUE(Shown("Screens/SelectLanguage"));
  EXPECT_TRUE(Shown("Screens/Options"));
}

TEST_F(OptionsTest, TheSupportMailIsOneEscapedLinkToTheSetAddress) {
  screens.options->supportMail = "help@woffin.test";
  services.appInfo.identifierText = "com.woffin.game";
  services.appInfo.versionText = "1.2.3";
  services.appInfo.model = "Pixel 7 & Co";
  services.appInfo.device = "Lê's phone #2";
  player().currentLV = 37;
  OpenOptions();
  Tap("Screens/Options/Frame/Mail");
  ASSERT_EQ(services.appInfo.openedLinks().size(), 1u);
  const std::string& link = services.appInfo.openedLinks()[0];
  const std::string head = "mailto:help@woffin.test?subject=Question%20on%20this%20Awesome%20Game%20-%20%5BWoffin%5D&body=";
  ASSERT_TRUE(link.starts_with(head)) << link;
  EXPECT_TRUE(DesktopAppInfo::IsOpenableLink(link)) << link;
  EXPECT_EQ(link.find('+'), std::string::npos);
  EXPECT_EQ(PercentDecoded(link.substr(head.size())),
            "[Woffin]: Please capture your screenshot about bugs to help game fix bug faster!\r\n"
            "I have a question on this awesome game:\r\nPackage: com.woffin.game\r\nVersion: 1.2.3\r\nLevel: 37\r\n"
            "DeviceModel: Pixel 7 & Co\r\nDeviceName: L\xc3\xaa's phone #2\r\nMy question is:\r\n");
  // Without an address set, nothing opens.
  screens.options->supportMail.clear();
  Tap("Screens/Options/Frame/Mail");
  EXPECT_EQ(services.appInfo.openedLinks().size(), 1u);
}

// Every byte a mail program would read as structure arrives as text: the escape decodes back to
// what was written, and leaves only letters, digits, "-_.*" and %XX.
TEST(MyEscapeURL, WritesEverySpaceAsPercent20AndEveryOtherSignAsItsBytes) {
  struct Case {
    std::string text, escaped;
  };
  const Case cases[] = {
      {"", ""},
      {"Level 7", "Level%207"},
      {"  two  spaces ", "%20%20two%20%20spaces%20"},
      {"a+b", "a%2Bb"},  // a plus of the text is not a space
      {"fish & chips?", "fish%20%26%20chips%3F"},
      {"#hash=1;x/y:z@w", "%23hash%3D1%3Bx%2Fy%3Az%40w"},
      {"line\r\nnext\n", "line%0D%0Anext%0A"},
      {"100%", "100%25"},
      {"-_.*", "-_.*"},
      {"~!'()", "%7E%21%27%28%29"},
      {"caf\xc3\xa9", "caf%C3%A9"},
      {"\xe6\x97\xa5\xe6\x9c\xac", "%E6%97%A5%E6%9C%AC"},
      {"Ti\xe1\xba\xbfng Vi\xe1\xbb\x87t", "Ti%E1%BA%BFng%20Vi%E1%BB%87t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string escaped = OptionsPanel::MyEscapeURL(c.text);
    EXPECT_EQ(escaped, c.escaped);
    EXPECT_EQ(PercentDecoded(escaped), c.text);
    EXPECT_TRUE(std::all_of(escaped.begin(), escaped.end(), [](unsigned char ch) {
      return std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '*' || ch == '%';
    })) << escaped;
  }
}

class RatePopupTest : public OptionsTest {
 protected:
  void SetUp() override {
    OptionsTest::SetUp();
    screens.rate->storeLink = "https://store.test/app?id=woffin";
    screens.rate->gameObject().SetActive(true);
    screens.rate->Show();
    Seconds(0.3);
  }
  std::vector<bool> Lit() {
    std::vector<bool> lit;
    for (const auto& star : screens.rate->starActive) lit.push_back(star->gameObject().activeSelf());
    return lit;
  }
};

TEST_F(RatePopupTest, TappingAStarLightsItAndEveryStarBeforeIt) {
  ASSERT_EQ(screens.rate->starActive.size(), 5u);
  EXPECT_EQ(Lit(), std::vector<bool>(5, true)) << "it opens on five stars";
  for (int star : {3, 0, 4, 1, 2}) {
    SCOPED_TRACE(star);
    Tap("Screens/Rate/Frame/Stars/Star" + std::to_string(star + 1));
    EXPECT_EQ(screens.rate->current, star);
    std::vector<bool> expected(5, false);
    for (int i = 0; i <= star; ++i) expected[static_cast<std::size_t>(i)] = true;
    EXPECT_EQ(Lit(), expected);
  }
}

// Rating stores "Rate" = 1 and opens the store page once, however often it is tapped, then the
// popup fades away; the complete panel never offers it again.
TEST_F(RatePopupTest, RatingStoresTheAnswerOpensTheStorePageOnceAndCloses) {
  Tap("Screens/Rate/Frame/Stars/Star2");  // the stars chosen do not change what rating does
  Tap("Screens/Rate/Frame/RateButton");
  Tap("Screens/Rate/Frame/RateButton");
  EXPECT_EQ(record.saveFile.LoadInt("Rate", 0), 1);
  EXPECT_EQ(services.appInfo.openedLinks(), std::vector<std::string>{"https://store.test/app?id=woffin"});
  Seconds(PopupRate::kCloseAfterRate + PopupRate::kFade + 0.05);
  EXPECT_FALSE(Shown("Screens/Rate"));

  player().levelCompleteCounts = 30;
  screens.complete->gameObject().SetActive(true);
  EXPECT_FALSE(screens.rate->gameObject().activeSelf());
}

TEST_F(RatePopupTest, LaterClosesWithoutAnAnswerSoItComesBack) {
  Tap("Screens/Rate/Frame/Later");
  Seconds(PopupRate::kFade + 0.05);
  EXPECT_FALSE(Shown("Screens/Rate"));
  EXPECT_EQ(record.saveFile.LoadInt("Rate", 0), 0);
  EXPECT_TRUE(services.appInfo.openedLinks().empty());
  player().levelCompleteCounts = 15;
  screens.complete->gameObject().SetActive(true);
  EXPECT_TRUE(screens.rate->gameObject().activeSelf());
}

TEST_F(OptionsTest, TheExitPopupsQuitSavesTheRecordThenAsksToQuitAndStayCloses) {
  Tap("Screens/Overlay/Band/Menu");
  screens.dailyBonus->gameObject().SetActive(false);  // the rotation's popup
  host.pointer().PressBack();
  host.Step();
  Seconds(0.6);
  ASSERT_TRUE(Shown("Screens/Exit"));
  Tap("Screens/Exit/Frame/Stay");
  EXPECT_FALSE(Shown("Screens/Exit"));
  EXPECT_EQ(services.appInfo.quitRequests(), 0);

  host.pointer().PressBack();
  host.Step();
  Seconds(0.6);
  // A change of the record not yet written (the hint count is left to the next save).
  player().hintCount = 41;
  ASSERT_NE(nlohmann::json::parse(record.preferences.GetString("PlayerData"))["hintCount"], 41);
  Tap("Screens/Exit/Frame/Quit");
  EXPECT_EQ(nlohmann::json::parse(record.preferences.GetString("PlayerData"))["hintCount"], 41);
  EXPECT_EQ(services.appInfo.quitRequests(), 1);
}

TEST_F(OptionsTest, TheNoInternetPopupClosedWhileItStillOpensEndsHidden) {
  PopupNoInternet& popup = *screens.noInternet;
  GameObject& frame = Object("Screens/NoInternet/Frame");
  popup.gameObject().SetActive(true);
  Seconds(0.3);  // still fading in, the body not grown yet
  EXPECT_LT(popup.gameObject().GetComponent<CanvasGroup>()->alpha(), 1);
  popup.CloseObject();
  EXPECT_FALSE(popup.btnClose->interactable()) << "disabled at once";
  Seconds(PopupNoInternet::kFadeOut + PopupNoInternet::kShrink + 0.05);
  EXPECT_FALSE(popup.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(popup.gameObject().GetComponent<CanvasGroup>()->alpha(), 0);
  EXPECT_FLOAT_EQ(frame.transform().localScale().x, 0);

  // Opened again, it grows in whole and its button closes it by finger.
  popup.gameObject().SetActive(true);
  Seconds(PopupNoInternet::kFadeIn + PopupNoInternet::kGrow + 0.05);
  EXPECT_FLOAT_EQ(popup.gameObject().GetComponent<CanvasGroup>()->alpha(), 1);
  EXPECT_NEAR(frame.transform().localScale().x, 1, 1e-4);
  Tap("Screens/NoInternet/Frame/Close");
  Seconds(PopupNoInternet::kFadeOut + PopupNoInternet::kShrink + 0.05);
  EXPECT_FALSE(popup.gameObject().activeSelf());
}

}  // namespace
}  // namespace woffin::ui_test
