// The script driver: commands reach widgets through the real pointer and frame loop; the first
// failing line stops the run with a message naming the script and the line.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/WidgetFixture.h"
#include "platform/clock/Clock.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// A menu with a play button, a lose panel (hidden) with a retry button, and a cover that can
// hide the play button under it.
struct MenuScene : UiScene {
  // MakeButton takes play and retry by reference and they count clicks; backs is instead set to
  // the number given to the "backs" verb.
  int play = 0, retry = 0, backs = 0;
  GameObject* losePanel = nullptr;
  GameObject* cover = nullptr;
  std::ostringstream out;
  // The driver is handed out when it is built, so out must stay declared above it. What `list`
  // prints can then be read from there.
  ScriptDriver driver{host, out};

  MenuScene() {
    Button& p = MakeButton("PlayButton", {540, 400}, {300, 140}, play);
    {
      BuildScope scope(host.engine());
      // The label is a child of the button, and its text is what `list` prints in quotes. The
      // retry button gets no label, which gives the tests a widget without text.
      GameObject& label = GameObject::Create("Label", &p.gameObject());
      label.AddComponent<RectTransform>().Stretch();
      label.AddComponent<Text>().SetText("PLAY");
    }
    // The space in the name is deliberate work for the parser: a path such as Canvas/Lose Panel
    // has to be read as one path and not as two words.
    RectTransform& panel = Element("Lose Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 800});
    losePanel = &panel.gameObject();
    MakeButton("RetryButton", {400, 200}, {300, 140}, retry, losePanel);
    // Only the panel is switched off. The retry button inside it counts as hidden through its
    // parent, which the tap on a hidden widget relies on.
    losePanel->SetActive(false);
    // Same position as the play button but larger, 400 by 200 against 300 by 140, so when it is
    // active no part of the button is left uncovered.
    RectTransform& c = Element("Cover", nullptr, {0, 0}, {540, 400}, {400, 200});
    cover = &c.gameObject();
    {
      BuildScope scope(host.engine());
      cover->AddComponent<Image>();
    }
    cover->SetActive(false);
    // A game verb gets the words after its own name. On failure it fills in error and returns
    // false; the comma expression does both at once. The driver puts the script name, position and
    // line in front of that text.
    driver.RegisterVerb("backs", [this](const std::vector<std::string>& args, std::string& error) {
      if (args.size() != 1) return error = "backs needs a count", false;
      backs = std::stoi(args[0]);
      return true;
    });
  }

  // Feeds the text through a stream under the name "menu.txt", which is why expected messages
  // begin with it. The result is true when every line passed; otherwise error holds the message of
  // the line that stopped the run.
  bool Run(const std::string& script, std::string& error) {
    std::istringstream in(script);
    return driver.Run(in, "menu.txt", error);
  }
};

TEST(ScriptDriver, TapsAndChecksThroughTheRealPointer) {
  MenuScene scene;
  std::string error;
  const bool ok = scene.Run(
      "# opening\n"
      "expect Canvas/PlayButton shown\n"
      "expect Canvas/Lose Panel hidden\n"
      "tap Canvas/PlayButton\n"
      "\n"
      "wait 0.5\n"
      "tap Canvas/PlayButton\n"
      "backs 3\n",
      error);
  // Comment lines and blank lines are passed over without an error, and the game's own verb works
  // beside the built-in ones.
  EXPECT_TRUE(ok) << error;
  EXPECT_EQ(scene.play, 2);
  EXPECT_EQ(scene.backs, 3);
  // `wait` lets time pass by running frames, not by sleeping, so half a second shows up in the
  // frame count.
  EXPECT_GE(scene.host.engine().time().frameCount, 30);
}

TEST(ScriptDriver, TheFirstFailingLineStopsTheRunAndIsNamed) {
  struct Case {
    const char* name;
    std::string script;
    std::string error;  // the whole message
    int playClicks;     // taps done before the failure
  };
  // Lines and columns start at 1, and blank and comment lines are counted. Columns count bytes, a
  // tab being one: three blanks and a tab put "jump" at 5. "tap Canvas/Play" is 15 bytes, so the
  // NUL is at 16; that string is given its length, 45, because a plain literal would end at the
  // NUL. In the overlong line the column is 4097, the first byte past the limit, and the message
  // quotes just the first 160 bytes, 4 + 156.
  const Case cases[] = {
      {"a failed expect", "tap Canvas/PlayButton\nexpect Canvas/Lose Panel shown\ntap Canvas/PlayButton\n",
       "menu.txt:2:1: expect Canvas/Lose Panel shown: it is hidden", 1},
      {"an unknown path in expect", "expect Canvas/Nowhere hidden\n", "menu.txt:1:1: expect Canvas/Nowhere hidden: unknown object path", 0},
      {"an unknown path in tap", "\n# c\ntap Canvas/LosePanel/RetryButton\n",
       "menu.txt:3:1: tap Canvas/LosePanel/RetryButton: unknown object path", 0},
      {"a hidden widget", "tap Canvas/Lose Panel/RetryButton\n", "menu.txt:1:1: tap Canvas/Lose Panel/RetryButton: it is hidden", 0},
      {"an unknown command", "tap Canvas/PlayButton\njump\n", "menu.txt:2:1: jump: unknown command \"jump\"", 1},
      {"a bad number", "wait soon\n", "menu.txt:1:1: wait soon: wait needs a number of seconds from 0 to 86400", 0},
      {"a failing game verb", "backs\n", "menu.txt:1:1: backs: backs needs a count", 0},
      {"no renderer for a shot", "shot menu.png\n", "menu.txt:1:1: shot menu.png: this run cannot render pictures", 0},
      {"a drag short of numbers", "drag 1 2 3\n", "menu.txt:1:1: drag 1 2 3: drag needs X1 Y1 X2 Y2", 0},
      {"a command after blanks", "tap Canvas/PlayButton\n   \tjump\n", "menu.txt:2:5: jump: unknown command \"jump\"", 1},
      // A NUL byte is refused where it stands, and the message goes on past it.
      {"a NUL in a path", std::string("tap Canvas/Play\0Button\ntap Canvas/PlayButton\n", 45),
       "menu.txt:1:16: tap Canvas/Play\\x00Button: a control byte in the line", 0},
      {"a control byte", "tap Canvas/PlayButton\nwait 1\x1b[2J\n",
       "menu.txt:2:7: wait 1\\x1b[2J: a control byte in the line", 1},
      {"a line too long", "tap " + std::string(5000, 'x') + "\n",
       "menu.txt:1:4097: tap " + std::string(156, 'x') + "... (5004 bytes): longer than 4096 bytes", 0},
      {"a clock move in a run without a clock", "clock +60\n",
       "menu.txt:1:1: clock +60: this run has no clock to move", 0},
  };
  for (const Case& c : cases) {
    // A fresh scene for each row keeps clicks from one script out of the next row's count.
    MenuScene scene;
    std::string error;
    EXPECT_FALSE(scene.Run(c.script, error)) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(scene.play, c.playClicks) << c.name;
  }
}

TEST(ScriptDriver, AScriptFileIsBoundedAndRegular) {
  testing::TempDirectory dir;
  const auto large = dir / "large.txt";
  // One byte over the limit of 2^20 = 1,048,576, which tests the exact boundary.
  testing::WriteText(large, std::string((1 << 20) + 1, '\n'));
  const auto script = dir / "menu.txt";
  // The lines end in CR LF. The carriage return must be dropped before the control byte check, and
  // it must not show up in the quoted line.
  testing::WriteText(script, "tap Canvas/PlayButton\r\nexpect Canvas/Lose Panel shown\r\n");
  struct Case {
    std::string path;
    std::string error;
  };
  // RunFile names the path it was given in its messages. Problems with the file itself carry no
  // line or column, since no line has been run yet.
  const Case cases[] = {
      {(dir / "missing.txt").string(), (dir / "missing.txt").string() + ": does not exist"},
      {dir.path().string(), dir.path().string() + ": is not a regular file"},
      {large.string(), large.string() + ": is 1048577 bytes, larger than the limit of 1048576"},
      {script.string(), script.string() + ":2:1: expect Canvas/Lose Panel shown: it is hidden"},
  };
  for (const Case& c : cases) {
    MenuScene scene;
    std::string error;
    EXPECT_FALSE(scene.driver.RunFile(c.path, error)) << c.path;
    EXPECT_EQ(error, c.error);
  }
}

TEST(ScriptDriver, ATapOnACoveredWidgetFailsNamingTheCover) {
  MenuScene scene;
  scene.cover->SetActive(true);
  std::string error;
  // A tap that would land on another widget is reported as a failure and is not delivered, so the
  // play count stays 0.
  EXPECT_FALSE(scene.Run("tap Canvas/PlayButton\n", error));
  EXPECT_EQ(error, "menu.txt:1:1: tap Canvas/PlayButton: it is covered by Canvas/Cover");
  EXPECT_EQ(scene.play, 0);
}

TEST(ScriptDriver, ListShowsEveryShownInteractableWidget) {
  MenuScene scene;
  std::string error;
  ASSERT_TRUE(scene.Run("list\n", error)) << error;
  // The hidden retry button is left out. A line holds the path, the state and the quoted text,
  // separated by two spaces.
  EXPECT_EQ(scene.out.str(), "Canvas/PlayButton  button  \"PLAY\"\n");
  scene.losePanel->SetActive(true);
  // Empties the stream, so that the next comparison sees the second list alone.
  scene.out.str("");
  ASSERT_TRUE(scene.Run("list\ntap Canvas/Lose Panel/RetryButton\n", error)) << error;
  EXPECT_EQ(scene.out.str(), "Canvas/PlayButton  button  \"PLAY\"\nCanvas/Lose Panel/RetryButton  button\n");
  EXPECT_EQ(scene.retry, 1);
}

TEST(ScriptDriver, ListMarksAButtonUnderACoverAsCovered) {
  MenuScene scene;
  scene.cover->SetActive(true);
  std::string error;
  ASSERT_TRUE(scene.Run("list\n", error)) << error;
  // The reason takes the place of the word "button", and it is worded as in the failed tap. A
  // covered widget does not make `list` itself fail.
  EXPECT_EQ(scene.out.str(), "Canvas/PlayButton  covered (it is covered by Canvas/Cover)  \"PLAY\"\n");
}

// Two siblings of one name: a path through them names two objects, and the driver acts on
// neither; a path that tells them apart by a child only one of them has still names one.
TEST(ScriptDriver, APathThatNamesSeveralObjectsIsRefusedAsAmbiguous) {
  MenuScene scene;
  int second = 0;
  // The second button stands at height 1400, well clear of the first at 400, so neither covers the
  // other and the name is the sole cause of the refusal.
  scene.MakeButton("PlayButton", {540, 1400}, {300, 140}, second);
  std::string error;
  // A check is refused as well as a tap, since its answer could differ between the two objects.
  for (const char* line : {"tap Canvas/PlayButton", "expect Canvas/PlayButton shown"}) {
    EXPECT_FALSE(scene.Run(std::string(line) + "\n", error)) << line;
    EXPECT_EQ(error, std::string("menu.txt:1:1: ") + line +
                         ": ambiguous object path: it names 2 objects of the same name; name one of them");
  }
  EXPECT_EQ(scene.play, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(scene.Run("expect Canvas/PlayButton/Label shown\n", error)) << error;
}

TEST(ScriptDriver, BackAndFocusReachTheGame) {
  struct Probe : Component {
    int backs = 0, focusLost = 0, focusGained = 0;
    void Update() override {
      // An Update call adds at most one, so a count of 2 means that the two `back` lines were seen
      // as separate key presses.
      if (Input::GetKeyDown(KeyCode::Escape)) ++backs;
    }
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the right one.
    void OnApplicationFocus(bool has) override { ++(has ? focusGained : focusLost); }
  };
  MenuScene scene;
  Probe* probe = nullptr;
  {
    BuildScope scope(scene.host.engine());
    probe = &GameObject::Create("Probe").AddComponent<Probe>();
  }
  std::string error;
  ASSERT_TRUE(scene.Run("back\nback\nfocus lost\nfocus gained\n", error)) << error;
  EXPECT_EQ(probe->backs, 2);
  EXPECT_EQ(probe->focusLost, 1);
  EXPECT_EQ(probe->focusGained, 1);
}

TEST(ScriptDriver, DragsAndWorldTapsGoThroughThePointer) {
  // Where the game's pointer went down and came up, in world units through the camera.
  struct WorldProbe : Component {
    std::vector<Vector3> downs, ups;
    void Update() override {
      // Converting in the frame of the press or release records where the pointer was at that
      // moment, before later script lines move it.
      Camera* camera = Camera::main();
      if (Input::GetMouseButtonDown(0)) downs.push_back(camera->ScreenToWorldPoint(Input::mousePosition()));
      if (Input::GetMouseButtonUp(0)) ups.push_back(camera->ScreenToWorldPoint(Input::mousePosition()));
    }
  };
  MenuScene scene;
  WorldProbe* probe = nullptr;
  ScrollView* list = nullptr;
  {
    BuildScope scope(scene.host.engine());
    GameObject& cam = GameObject::Create("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    probe = &GameObject::Create("Probe").AddComponent<WorldProbe>();
    GameObject& dog = GameObject::Create("Level");
    // An object placed in the world and not on the canvas, so the driver has to find its screen
    // point through the camera: (2, -3) is canvas (540 + 200, 960 - 300) = (740, 660).
    GameObject::Create("Dog", &dog).transform().SetPosition({2, -3, 0});
    GameObject& viewport = GameObject::Create("List", scene.canvas);
    auto& rt = viewport.AddComponent<RectTransform>();
    rt.SetSizeDelta({400, 600});  // centred: x 340..740, y 660..1260
    viewport.AddComponent<Image>();
    list = &viewport.AddComponent<ScrollView>();
    GameObject& content = GameObject::Create("Content", &viewport);
    auto& crt = content.AddComponent<RectTransform>();
    // Content 2000 high in a viewport of 600 leaves 1400 units to scroll, more than the drag of
    // 400 needs.
    crt.SetSizeDelta({0, 2000});
    list->SetContent(&crt);
  }
  std::string error;
  // World point (x, y) is canvas (540 + 100 x, 960 + 100 y) on this 9:16 screen.
  ASSERT_TRUE(scene.Run("tap Level/Dog\ndrag 340 160 540 1460\ndrag 540 800 540 1200\nwait 1\n", error)) << error;
  // One press for the tap and one for each drag. The check is fatal because the lines below index
  // into the lists.
  ASSERT_EQ(probe->downs.size(), 3u);
  ASSERT_EQ(probe->ups.size(), 3u);
  EXPECT_NEAR(probe->downs[0].x, 2, 1e-3);
  EXPECT_NEAR(probe->downs[0].y, -3, 1e-3);
  // Canvas (340, 160) is world ((340 - 540) / 100, (160 - 960) / 100) = (-2, -8), and the end
  // point (540, 1460) is (0, 5).
  EXPECT_NEAR(probe->downs[1].x, -2, 1e-3);
  EXPECT_NEAR(probe->downs[1].y, -8, 1e-3);
  EXPECT_NEAR(probe->ups[1].x, 0, 1e-3);
  EXPECT_NEAR(probe->ups[1].y, 5, 1e-3);
  // The drag runs 400 units upwards inside the viewport. The bound is set lower, so the offset
  // need not match the pointer's path exactly.
  EXPECT_GT(list->offset(), 350) << "the second drag scrolled the list";
}

// A tap on a button of a scrolling list that lies outside its viewport scrolls the list just
// far enough to bring it in, then taps it; one inside the viewport leaves the list where it is.
TEST(ScriptDriver, ATapInAScrollingListBringsTheWidgetIntoViewFirst) {
  MenuScene scene;
  int top = 0, far = 0;
  ScrollView* list = nullptr;
  GameObject* content = nullptr;
  {
    BuildScope scope(scene.host.engine());
    GameObject& viewport = GameObject::Create("List", scene.canvas);
    auto& rt = viewport.AddComponent<RectTransform>();
    rt.SetSizeDelta({400, 600});
    viewport.AddComponent<Image>();
    list = &viewport.AddComponent<ScrollView>();
    content = &GameObject::Create("Content", &viewport);
    auto& crt = content->AddComponent<RectTransform>();
    crt.SetSizeDelta({400, 2000});
    list->SetContent(&crt);
  }
  // Content coordinates from its bottom-left corner: the top button in view, the far one
  // 1800 units down, well below the 600-unit viewport.
  scene.MakeButton("Top", {200, 1900}, {300, 120}, top, content);
  scene.MakeButton("Far", {200, 200}, {300, 120}, far, content);
  scene.host.Step();
  std::string error;
  ASSERT_TRUE(scene.Run("tap Canvas/List/Content/Top\n", error)) << error;
  EXPECT_EQ(top, 1);
  // Compared with zero and not with a loose bound, because a widget already in view must cause no
  // scrolling at all.
  EXPECT_FLOAT_EQ(list->offset(), 0) << "a widget in view is tapped where it is";
  ASSERT_TRUE(scene.Run("tap Canvas/List/Content/Far\n", error)) << error;
  EXPECT_EQ(far, 1);
  // The far button's centre lies 1800 below the top of the content, so bringing it into a viewport
  // of 600 takes an offset of at least 1200.
  EXPECT_GT(list->offset(), 1000);
  ASSERT_TRUE(scene.Run("tap Canvas/List/Content/Top\n", error)) << error;
  EXPECT_EQ(top, 2);
  // The list must also scroll back. The top button is 120 high with its centre 100 below the
  // content's top, so its upper edge is at 40 and an offset of 40 shows it whole; a return to
  // exactly 0 is not required.
  EXPECT_LT(list->offset(), 100);
}

}  // namespace
}  // namespace woffin

namespace woffin {
namespace {

// `clock` moves the run's date-time clock by signed seconds; the frames of `wait` move it too,
// since the host follows it.
TEST(ScriptDriver, ClockMovesTheRunsDateTimeClockAndFramesMoveItAlong) {
  const DateTime start = *DateTime::FromParts(2027, 1, 2, 23, 0, 0, 0, DateTimeKind::Utc);
  struct Case {
    std::string script;
    double movedSeconds;  // nothing when the line fails
    const char* error;
  };
  // The sign is required, so "clock 60" is refused, and 1e12 seconds is far past ten years,
  // roughly 3.2e8. Steps add up: +1.5 and -0.5 move the clock by 1, and two seconds of frames plus
  // 10 make 12.
  const std::vector<Case> cases = {
      {"clock +3600\n", 3600, ""},
      {"clock -86400\n", -86400, ""},
      {"clock +1.5\nclock -0.5\n", 1, ""},
      {"wait 2\nclock +10\n", 12, ""},
      {"clock 60\n", 0, "menu.txt:1:1: clock 60: clock needs +SECONDS or -SECONDS, at most ten years"},
      {"clock +soon\n", 0, "menu.txt:1:1: clock +soon: clock needs +SECONDS or -SECONDS, at most ten years"},
      {"clock\n", 0, "menu.txt:1:1: clock: clock needs +SECONDS or -SECONDS, at most ten years"},
      {"clock +1e12\n", 0, "menu.txt:1:1: clock +1e12: clock needs +SECONDS or -SECONDS, at most ten years"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    MenuScene scene;
    ManualClock clock(start, 60);
    // Two separate links: this one lets frames move the clock, and SetClock gives the `clock`
    // command something to move. Without the second, the command fails as it does in a run without
    // a clock.
    scene.host.FollowClock(&clock);
    scene.driver.SetClock(&clock);
    std::string error;
    // An empty expected error stands for success, so one field decides both checks.
    EXPECT_EQ(scene.Run(c.script, error), std::string(c.error).empty());
    EXPECT_EQ(error, c.error);
    // The tolerance of a millisecond also shows that `clock` moves time by the stated amount
    // alone; a frame run along with it would add more than that.
    EXPECT_NEAR((clock.UtcNow() - start).TotalSeconds(), c.movedSeconds, 1e-3);
    // Moving the clock shifts the instant and leaves the local offset as it was set.
    EXPECT_EQ(clock.Now().utcOffsetMinutes(), 60);
  }
}

}  // namespace
}  // namespace woffin
