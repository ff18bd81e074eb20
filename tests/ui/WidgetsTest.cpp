// The small widgets and effects the screens attach to their objects.

#include <gtest/gtest.h>

#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/AutoDisableFx.h"
#include "ui/CloseButton.h"
#include "ui/DelayScale.h"
#include "ui/RotationAuto.h"
#include "ui/UIEdgeSnapPosition.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin {
namespace {

// Drives each small widget on a headless host: a test builds objects through Make, sets the
// widget's fields, then steps simulated frames and checks activity, scale, rotation or anchored
// position. Each test gets its own fixture and so its own host, which keeps objects and time from
// carrying over. The effects that start on being shown are added while their object is inactive,
// so that the later SetActive(true) marks time zero for the checks that follow.
class WidgetsTest : public ::testing::Test {
 protected:
  GameObject& Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    // The scope closes when Make returns, so components a test adds to the returned object are
    // added outside it.
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create(name, parent);
    go.AddComponent<RectTransform>();
    go.SetActive(active);
    return go;
  }
  HeadlessHost host;
};

TEST_F(WidgetsTest, PopupWithoutContentShowsItsBackgroundAndScalesNothing) {
  GameObject& popup = Make("Popup", nullptr, false);
  GameObject& bg = Make("Bg", &popup, false);
  auto& zoom = popup.AddComponent<ZoomOutInPopup>();
  zoom.Bg = &bg;
  popup.SetActive(true);
  // mainContent is left unset, so these frames would reveal a popup that scaled itself instead.
  host.StepFrames(10);
  EXPECT_TRUE(bg.activeSelf());
  EXPECT_FLOAT_EQ(popup.transform().localScale().x, 1);
}

TEST_F(WidgetsTest, PopupContentGrowsFromHalfToFullInHalfASecond) {
  GameObject& popup = Make("Popup", nullptr, false);
  GameObject& content = Make("Content", &popup);
  popup.AddComponent<ZoomOutInPopup>().mainContent = &content;
  popup.SetActive(true);
  // Read before any frame is stepped: showing the popup must set the starting scale at once.
  EXPECT_FLOAT_EQ(content.transform().localScale().x, 0.5f);
  host.StepSeconds(0.25);
  // Quartic ease-out at half time is 1 - 0.5^4 = 0.9375, so the scale is about 0.5 + 0.5 x 0.9375
  // = 0.97; a linear growth would be at 0.75 and fail.
  EXPECT_GT(content.transform().localScale().x, 0.85f) << "quartic ease-out: most of the way at half time";
  host.StepSeconds(0.3);
  EXPECT_FLOAT_EQ(content.transform().localScale().x, 1);
}

TEST_F(WidgetsTest, DelayedPopInShownTwiceStartsFromZeroEachTimeToItsOwnScale) {
  GameObject& go = Make("Badge", nullptr, false);
  go.transform().SetLocalScale({2, 2, 1});
  auto& pop = go.AddComponent<DelayScale>();
  pop.delayTime = 0.2f;
  // The second show begins with the scale the first one left, 2: it has to drop to 0 at once and
  // still remember 2 as its target.
  for (int show = 0; show < 2; ++show) {
    go.SetActive(true);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 0);
    host.StepSeconds(0.15);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 0) << "still waiting its delay";
    // Now 0.7 seconds after the show, which leaves 0.5 for the growth once the 0.2 delay is over.
    host.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(go.transform().localScale().x, 2);
    go.SetActive(false);
  }
}

TEST_F(WidgetsTest, EffectHidesItselfAfterItsTimeEachTimeItIsShown) {
  GameObject& fx = Make("Fx", nullptr, false);
  fx.AddComponent<AutoDisableFx>().disableTime = 0.5f;
  for (int show = 0; show < 2; ++show) {
    fx.SetActive(true);
    // The two checks, at 0.45 and 0.55 seconds, bracket the 0.5 limit; on the second show they
    // also prove that the time starts again.
    host.StepSeconds(0.45);
    EXPECT_TRUE(fx.activeSelf());
    host.StepSeconds(0.1);
    EXPECT_FALSE(fx.activeSelf());
  }
}

TEST_F(WidgetsTest, CloseButtonHidesItsWindowOnlyWhileEnabled) {
  GameObject& window = Make("Window");
  GameObject& close = Make("Close", &window);
  auto& button = close.AddComponent<Button>();
  close.AddComponent<CloseButton>().disableWindow = window.GetComponent<RectTransform>();
  // A frame passes first, so the test does not demand that CloseButton listens from the moment it
  // is added.
  host.Step();
  button.Click();
  EXPECT_FALSE(window.activeSelf());
  window.SetActive(true);
  close.GetComponent<CloseButton>()->SetEnabled(false);
  button.Click();
  EXPECT_TRUE(window.activeSelf());
  // Disabling takes the handler off the button's list, rather than leaving one there that does
  // nothing.
  EXPECT_EQ(button.onClick().size(), 0u);
}

TEST_F(WidgetsTest, SpinnerTurnsClockwiseAtItsSpeed) {
  GameObject& go = Make("Spinner");
  go.AddComponent<RotationAuto>();
  host.StepSeconds(1);
  // Clockwise is negative z, reported as -22.5 and not wrapped to 337.5. At 60 frames a second one
  // frame turns 0.375 degrees, so the tolerance allows for one frame more or less.
  EXPECT_NEAR(go.transform().localEulerAngles().z, -22.5f, 0.5f);
}

TEST_F(WidgetsTest, EdgeMoverHidesByItsSizeAndComesBack) {
  GameObject& go = Make("Shop");
  auto& rt = *go.GetComponent<RectTransform>();
  rt.SetSizeDelta({200, 100});
  rt.SetAnchoredPosition({40, 300});
  // Built after the size and position are set, because it works from both. The hidden x is the
  // direction times the width, -1 x 200, without the shown 40; y has no direction and keeps its
  // 300.
  UIEdgeSnapPosition mover(rt, {-1, 0});
  EXPECT_EQ(mover.hidePosition, (Vector2{-200, 300}));
  mover.SetPositionVisibility(false);
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{-200, 300}));
  mover.Show(0.3f, 0.1f, true);
  // Longer than the 0.3 and 0.1 given to Show together, so the move has ended.
  host.StepSeconds(0.5);
  EXPECT_EQ(rt.anchoredPosition(), (Vector2{40, 300}));
}

}  // namespace
}  // namespace woffin
