// Buttons: one click for each press and release, however long the press is held; the pressed
// and disabled looks follow the button's state; the pressed look shrinks the drawing, not the
// place that takes the release.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiDrawing.h"

namespace woffin {
namespace {

using widget_test::UiScene;

TEST(ButtonClicks, OneClickForEachPressAndRelease) {
  // Each case plays a pointer script on a fresh scene and states how many clicks it must give. The
  // scripts receive the scene as an argument because it is made only when the case runs.
  struct Case {
    const char* name;
    std::function<void(UiScene&)> play;
    int expected;
  };
  const Vector2 at{540, 500};
  const Case cases[] = {
      {"held for half a second", [&](UiScene& s) { s.Press(at); s.Frames(30); s.Release(at); }, 1},
      {"two taps", [&](UiScene& s) { s.Tap(at); s.Tap(at); }, 2},
      {"three quick taps, each within one frame",
       [&](UiScene& s) {
         // Press and release both reach the pointer before a frame is stepped, so one frame has to
         // see the whole tap. The host's pointer works in screen pixels, hence the conversion from
         // canvas coordinates.
         for (int i = 0; i < 3; ++i) {
           s.host.pointer().Press(s.ToScreen(at));
           s.host.pointer().Release(s.ToScreen(at));
           s.Frames(1);
         }
       },
       3},
      {"a release with no press", [&](UiScene& s) { s.Release(at); }, 0},
      {"moving over it while held elsewhere", [&](UiScene& s) { s.Press({100, 100}); s.Move(at); s.Frames(5); s.Move({100, 100}); s.Release({100, 100}); }, 0},
  };
  for (const Case& c : cases) {
    UiScene scene;
    int clicks = 0;
    scene.MakeButton("Play", at, {300, 120}, clicks);
    c.play(scene);
    // Two more frames give a late or repeated click time to show up in the count.
    scene.Frames(2);
    EXPECT_EQ(clicks, c.expected) << c.name;
  }
}

// The host's tap of a widget presses at the centre of its rectangle in screen pixels, whatever
// the screen's shape (the canvas is widened or heightened to cover it), and taps nothing for an
// object without a rectangle.
TEST(ButtonClicks, TheHostsTapOfAButtonClicksItOnScreensOfEveryShape) {
  // The first screen has the canvas's own 9:16 shape, the second is wider and the third is taller,
  // so the mapping from canvas to pixels is tried with extra room on either axis.
  const struct {
    int width, height;
  } screens[] = {{540, 960}, {600, 800}, {540, 1200}};
  for (const auto& size : screens) {
    UiScene scene(size.width, size.height);
    int clicks = 0;
    Button& button = scene.MakeButton("Play", {300, 700}, {120, 80}, clicks);
    // The centre found from the rectangle must agree with the scene's own conversion of the
    // button's canvas position; a tap sent anywhere else could miss the button on the odd shapes.
    const Vector2 centre = button.gameObject().GetComponent<RectTransform>()->ScreenCentre();
    const Vector2 expected = scene.ToScreen({300, 700});
    EXPECT_NEAR(centre.x, expected.x, 1e-3f) << size.width << "x" << size.height;
    EXPECT_NEAR(centre.y, expected.y, 1e-3f) << size.width << "x" << size.height;
    EXPECT_TRUE(scene.host.TapAt(button.gameObject()));
    scene.Frames(2);
    EXPECT_EQ(clicks, 1) << size.width << "x" << size.height;

    GameObject* bare = nullptr;
    {
      BuildScope scope(scene.host.engine());
      // Only the object is created and no RectTransform is added, so there is no place to tap.
      bare = &GameObject::Create("NoRectangle");
    }
    // Read before the refused tap, so that an unchanged count proves TapAt returned without
    // stepping the engine.
    const auto frames = scene.host.engine().time().frameCount;
    EXPECT_FALSE(scene.host.TapAt(*bare));
    EXPECT_EQ(scene.host.engine().time().frameCount, frames) << "no frame stepped for an object without a rectangle";
  }
}

TEST(ButtonLooks, PressedAndDisabledLooksFollowTheState) {
  UiScene scene;
  int clicks = 0;
  Button& button = scene.MakeButton("Retry", {540, 500}, {300, 120}, clicks);
  Image& image = *button.gameObject().GetComponent<Image>();
  image.SetSprite("ui/button_green");
  // White is set explicitly, so that a red channel below 1 while pressed can only come from the
  // pressed look.
  image.SetColor({1, 1, 1, 1});
  ButtonLook look;
  look.pressedSprite = "ui/button_green_pressed";
  look.disabledSprite = "ui/button_grey";
  button.SetLook(look);

  EXPECT_EQ(button.state(), ButtonState::Normal);
  // AppearanceOf gives what is drawn once the button's state is taken into account, so the checks
  // follow the look and not just the sprite set on the image.
  EXPECT_EQ(AppearanceOf(image).sprite, "ui/button_green");

  scene.Press({540, 500});
  EXPECT_EQ(button.state(), ButtonState::Pressed);
  const ImageAppearance pressed = AppearanceOf(image);
  EXPECT_EQ(pressed.sprite, "ui/button_green_pressed");
  EXPECT_LT(pressed.color.r, 1);
  scene.Release({540, 500});
  EXPECT_EQ(button.state(), ButtonState::Normal);
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* name;
    std::function<void(Button&, CanvasGroup&)> disable;
  };
  // A button can be disabled by its own flag or by a group above it. Both must lead to the same
  // state, the same look and no click.
  const Case cases[] = {
      {"not interactable", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }},
      {"its group not interactable", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }},
  };
  for (const Case& c : cases) {
    UiScene s;
    int n = 0;
    // The panel covers the whole canvas, so the button inside it has the same coordinates in the
    // panel as on the canvas, and the tap at (540, 500) still hits it.
    RectTransform& panel = s.Element("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    CanvasGroup* group = nullptr;
    {
      BuildScope scope(s.host.engine());
      group = &panel.gameObject().AddComponent<CanvasGroup>();
    }
    // Made as a child of the panel, because the group acts on the buttons beneath it.
    Button& b = s.MakeButton("Skip", {540, 500}, {300, 120}, n, &panel.gameObject());
    b.gameObject().GetComponent<Image>()->SetSprite("ui/button_green");
    b.SetLook(look);
    c.disable(b, *group);
    EXPECT_EQ(b.state(), ButtonState::Disabled) << c.name;
    const ImageAppearance disabled = AppearanceOf(*b.gameObject().GetComponent<Image>());
    EXPECT_EQ(disabled.sprite, "ui/button_grey") << c.name;
    EXPECT_LT(disabled.color.a, 1) << c.name;
    // The tap lands on the button's rectangle, so the missing click is due to the disabled state,
    // which the press must not replace with the pressed one.
    s.Tap({540, 500});
    EXPECT_EQ(n, 0) << c.name;
    EXPECT_EQ(b.state(), ButtonState::Disabled) << c.name;
  }
}

TEST(ButtonLooks, PressedButtonsDrawSmallerButTakeTheReleaseOnTheirWholeRectangle) {
  UiScene scene;
  int clicks = 0;
  Button& button = scene.MakeButton("Home", {540, 500}, {300, 120}, clicks);
  RectTransform& label = scene.Element("Label", &button.gameObject(), {1, 1}, {0, 0}, {100, 40});
  const Rect own = button.gameObject().GetComponent<RectTransform>()->rect();
  // Maps two points one unit apart and takes the distance between them along x. The result is the
  // horizontal scale of the drawing: 1 at rest, and less while pressed.
  const auto drawnWidth = [&](const RectTransform& rt) {
    const Affine2 m = DrawTransform(rt);
    return m.Apply({1, 0}).x - m.Apply({0, 0}).x;
  };
  EXPECT_FLOAT_EQ(drawnWidth(*button.gameObject().GetComponent<RectTransform>()), 1);
  // Pressed just inside the right edge, where the shrunk drawing no longer reaches.
  const Vector2 edge{540 + own.width / 2 - 3, 500};
  scene.Press(edge);
  EXPECT_NEAR(drawnWidth(*button.gameObject().GetComponent<RectTransform>()), button.look().pressedScale, 1e-4);
  // Children shrink with it, towards the button's pivot.
  const Vector2 corner = DrawTransform(label).Apply({0, 0});
  // LocalToCanvas leaves the press scale out, so it still gives the label's resting corner during
  // the press. The drawn corner must lie nearer the pivot on both axes.
  const Vector2 unpressed = label.LocalToCanvas().Apply({0, 0});
  EXPECT_LT(corner.x, unpressed.x);
  EXPECT_LT(corner.y, unpressed.y);
  // The release comes where nothing is drawn any more. It counts as a click because the hit test
  // uses the full rectangle; testing against the shrunk drawing would lose presses near the edge.
  scene.Release(edge);
  EXPECT_EQ(clicks, 1);
  // Measured on the label, so it also shows that the children get their full size back after the
  // release.
  EXPECT_FLOAT_EQ(drawnWidth(label), 1);
}

}  // namespace
}  // namespace woffin
