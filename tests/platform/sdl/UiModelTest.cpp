// The UI widget model: layout by anchors and pivot on the reference canvas, and clicks routed
// to the topmost button under the finger.

#include "DesktopFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace woffin {
namespace {

// Each test builds its own scene: one canvas for the widgets and one EventSystem. Taps go in
// through the host's pointer and are played out by stepping whole frames, so a test checks the
// route from finger to button instead of calling the button directly.
struct ModelScene {
  HeadlessHost host;
  GameObject* canvas = nullptr;

  ModelScene() {
    // GameObject::Create is handed no engine, so objects are created while a BuildScope on this
    // host's engine is open. Scopes may nest: a test can hold one open while it calls the helpers
    // below.
    BuildScope scope(host.engine());
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<RectTransform>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
  }

  // A null parent means the scene's canvas. The position is the pivot's offset from the anchors,
  // and the size is added to the span between them, so {0, 0} with anchors {0, 0} and {1, 1} fills
  // the parent.
  RectTransform& Element(const std::string& name, GameObject* parent, Vector2 anchorMin, Vector2 anchorMax,
                         Vector2 pivot, Vector2 position, Vector2 size) {
    BuildScope scope(host.engine());
    GameObject& go = GameObject::Create(name, parent ? parent : canvas);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(position);
    rt.SetSizeDelta(size);
    return rt;
  }

  // A button with a picture, centred at a canvas point.
  Button& MakeButton(const std::string& name, Vector2 centre, Vector2 size, int& clicks, GameObject* parent = nullptr) {
    RectTransform& rt = Element(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, centre, size);
    rt.gameObject().AddComponent<Image>();
    auto& button = rt.gameObject().AddComponent<Button>();
    // The counter is captured by reference, so the caller's variable must still exist whenever a
    // frame that may click is stepped.
    button.onClick().Add(Delegate<>::Keyed(&button, [&clicks] { ++clicks; }));
    return button;
  }

  // Screen is 540 x 960: canvas units are twice the pixels.
  void Tap(Vector2 canvasPress, Vector2 canvasRelease) {
    // The halving below holds only at this size, where 1080 x 1920 canvas units map to 540 x 960
    // pixels; canvas point {540, 500} is pressed at pixel {270, 250}.
    host.engine().SetScreenSize(540, 960);
    host.pointer().Press({canvasPress.x / 2, canvasPress.y / 2});
    // A frame passes between press and release, so the two are handled in separate frames.
    host.Step();
    host.pointer().Release({canvasRelease.x / 2, canvasRelease.y / 2});
    host.Step();
  }
  void Tap(Vector2 canvasPoint) { Tap(canvasPoint, canvasPoint); }
};

TEST(RectTransformLayout, AnchorsPivotAndPositionPlaceTheRectangle) {
  ModelScene ui;
  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    Rect expected;  // in canvas units
  };
  // Expected rectangles give the lower-left corner and the size, with y upwards. For the bottom
  // bar, the anchors span 1080, less 100 leaves 980; the pivot sits at x 540, so the left edge is
  // 540 - 490 = 50.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {100, 50}, {960, 1840, 100, 50}},
      {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {-100, 120}, {50, 40, 980, 120}},
      {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
  };
  for (const Case& c : cases) {
    RectTransform& rt = ui.Element(c.name, nullptr, c.anchorMin, c.anchorMax, c.pivot, c.position, c.size);
    const Rect local = rt.rect();
    // The rectangle is in the element's own space, so its corner must go through LocalToCanvas
    // before it can be compared with canvas units.
    const Vector2 min = rt.LocalToCanvas().Apply({local.x, local.y});
    EXPECT_NEAR(min.x, c.expected.x, 1e-3) << c.name;
    EXPECT_NEAR(min.y, c.expected.y, 1e-3) << c.name;
    EXPECT_NEAR(local.width, c.expected.width, 1e-3) << c.name;
    EXPECT_NEAR(local.height, c.expected.height, 1e-3) << c.name;
  }
}

TEST(RectTransformLayout, ChildrenFollowTheirParentsScaleAboutThePivot) {
  ModelScene ui;
  RectTransform& panel = ui.Element("Panel", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
  // The panel covers x 340 to 740 and y 760 to 1160, which puts the child at 640 to 740 and 1060
  // to 1160. At half scale about the centre, the child shrinks to 590 to 640 and 1010 to 1060.
  RectTransform& child = ui.Element("Child", &panel.gameObject(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 100});
  EXPECT_TRUE(child.ContainsCanvasPoint({730, 1150}));  // the panel's top-right corner area
  panel.transform().SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_FALSE(child.ContainsCanvasPoint({730, 1150}));
  EXPECT_TRUE(child.ContainsCanvasPoint({630, 1050}));  // half as far from the centre (540, 960)
}

TEST(ButtonClicks, PressAndReleaseOnTheButtonClickOnce) {
  ModelScene ui;
  int clicks = 0;
  ui.MakeButton("Play", {540, 500}, {300, 120}, clicks);
  ui.Tap({540, 500});
  EXPECT_EQ(clicks, 1);
  ui.Tap({540, 900});  // elsewhere
  EXPECT_EQ(clicks, 1);
  ui.Tap({540, 500}, {540, 900});  // pressed, then the finger slid off
  EXPECT_EQ(clicks, 1);
  ui.Tap({540, 900}, {540, 500});  // pressed elsewhere, released on it
  EXPECT_EQ(clicks, 1);
}

TEST(ButtonClicks, QuickTapWithinOneFrameClicks) {
  ModelScene ui;
  int clicks = 0;
  ui.MakeButton("Play", {540, 500}, {300, 120}, clicks);
  ui.host.engine().SetScreenSize(540, 960);
  // Both events arrive before the single step, so the click must come from the events themselves:
  // by the time the frame runs, the finger is already up.
  ui.host.pointer().Press({270, 250});
  ui.host.pointer().Release({270, 250});
  ui.host.Step();
  EXPECT_EQ(clicks, 1);
}

TEST(ButtonClicks, SwitchedOffButtonsAndGroupsIgnoreClicks) {
  struct Case {
    const char* name;
    // Runs after the button is built inside the group and before the tap, so each case changes
    // just one thing from a clickable start.
    std::function<void(Button&, CanvasGroup&)> setUp;
    int expected;
  };
  const Case cases[] = {
      {"interactable", [](Button&, CanvasGroup&) {}, 1},
      {"button not interactable", [](Button& b, CanvasGroup&) { b.SetInteractable(false); }, 0},
      {"group not interactable", [](Button&, CanvasGroup& g) { g.SetInteractable(false); }, 0},
      {"group passes presses through", [](Button&, CanvasGroup& g) { g.SetBlocksRaycasts(false); }, 0},
      {"button's object hidden", [](Button& b, CanvasGroup&) { b.gameObject().SetActive(false); }, 0},
      {"group faded but still interactable", [](Button&, CanvasGroup& g) { g.SetAlpha(0.2f); }, 1},
  };
  for (const Case& c : cases) {
    // A fresh scene for each case keeps one case's switches from reaching the next.
    ModelScene ui;
    RectTransform& panel = ui.Element("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& group = panel.gameObject().AddComponent<CanvasGroup>();
    int clicks = 0;
    Button& button = ui.MakeButton("Ok", {540, 500}, {300, 120}, clicks, &panel.gameObject());
    c.setUp(button, group);
    ui.Tap({540, 500});
    EXPECT_EQ(clicks, c.expected) << c.name;
  }
}

TEST(ButtonClicks, TheTopmostGraphicTakesThePress) {
  ModelScene ui;
  int below = 0, above = 0;
  ui.MakeButton("Below", {540, 500}, {300, 120}, below);
  // The lower button spans x 390 to 690 and this one 450 to 750, so 600 hits both while 420 hits
  // only the lower.
  ui.MakeButton("Above", {600, 500}, {300, 120}, above);  // later sibling: drawn on top
  ui.Tap({600, 500});
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  ui.Tap({420, 500});  // only the lower one is there
  EXPECT_EQ(below, 1);

  // A plain picture over a button blocks it, like a popup's dimmed background.
  RectTransform& cover = ui.Element("Cover", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  // The picture has no button, yet it takes the press and nothing beneath is clicked, until it
  // stops being a raycast target.
  Image& picture = cover.gameObject().AddComponent<Image>();
  ui.Tap({420, 500});
  EXPECT_EQ(below, 1);
  picture.SetRaycastTarget(false);
  ui.Tap({420, 500});
  EXPECT_EQ(below, 2);
}

TEST(ButtonClicks, HigherCanvasesAreOnTop) {
  ModelScene ui;
  int game = 0, popup = 0;
  ui.MakeButton("GameButton", {540, 500}, {300, 120}, game);
  {
    BuildScope scope(ui.host.engine());
    GameObject& top = GameObject::Create("PopupCanvas");
    top.AddComponent<Canvas>().SetSortingOrder(10);
    top.AddComponent<RectTransform>();
    // Same centre and size as the game's button, so only the canvases' order can decide which one
    // is clicked.
    ui.MakeButton("PopupButton", {540, 500}, {300, 120}, popup, &top);
    // The popup canvas comes first in the hierarchy but sorts above.
    top.MoveToSiblingIndex(0);
  }
  ui.Tap({540, 500});
  EXPECT_EQ(popup, 1);
  EXPECT_EQ(game, 0);
}

TEST(CanvasScale, TheCanvasCoversScreensOfAnyAspect) {
  struct Case {
    const char* name;
    int width, height;
    Vector2 canvasSize;
    Vector2 screenPoint, canvasPoint;
  };
  // The smaller of width / 1080 and height / 1920 sets the scale, so the canvas never gets smaller
  // than 1080 x 1920. At 740 x 960 the ratios are about 0.69 and 0.5; dividing by 0.5 gives 1480 x
  // 1920.
  const Case cases[] = {
      {"9:16", 540, 960, {1080, 1920}, {270, 480}, {540, 960}},
      {"wider: 1920 tall", 740, 960, {1480, 1920}, {100, 0}, {200, 0}},
      {"taller: 1080 wide", 540, 1170, {1080, 2340}, {540, 1170}, {1080, 2340}},
  };
  for (const Case& c : cases) {
    const Vector2 size = Canvas::SizeOn(c.width, c.height);
    EXPECT_NEAR(size.x, c.canvasSize.x, 1e-2) << c.name;
    EXPECT_NEAR(size.y, c.canvasSize.y, 1e-2) << c.name;
    const Vector2 p = Canvas::ScreenToCanvas(c.screenPoint, c.width, c.height);
    EXPECT_NEAR(p.x, c.canvasPoint.x, 1e-2) << c.name;
    EXPECT_NEAR(p.y, c.canvasPoint.y, 1e-2) << c.name;
    // Converting the result back must return the starting pixel, so the two conversions are held
    // to be inverses of each other.
    const Vector2 back = Canvas::CanvasToScreen(p, c.width, c.height);
    EXPECT_NEAR(back.x, c.screenPoint.x, 1e-2) << c.name;
    EXPECT_NEAR(back.y, c.screenPoint.y, 1e-2) << c.name;
  }
}

}  // namespace
}  // namespace woffin
