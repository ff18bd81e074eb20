// The modal dimmer: while a popup with a dimmer is shown, nothing beneath it can be clicked and
// the game's pointer sees no press at all; the popup's own buttons work; once it hides,
// everything works again.

#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "platform/input/Input.h"
#include "platform/ui/ModalDimmer.h"

namespace woffin {
namespace {

using widget_test::UiScene;

// Counts what the game's pointer reports, as the drawing input does.
class PointerProbe : public Component {
 public:
  int downs = 0, ups = 0, heldFrames = 0;
  void Update() override {
    if (Input::GetMouseButtonDown(0)) ++downs;
    if (Input::GetMouseButtonUp(0)) ++ups;
    if (Input::GetMouseButton(0)) ++heldFrames;
  }
};

struct PopupScene : UiScene {
  int below = 0, ok = 0;
  GameObject* popup = nullptr;
  PointerProbe* probe = nullptr;

  PopupScene() {
    MakeButton("GameButton", {540, 500}, {300, 120}, below);
    RectTransform& panel = Element("Popup", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 600});
    popup = &panel.gameObject();
    {
      BuildScope scope(host.engine());
      GameObject::Create("Dimmer", popup).AddComponent<ModalDimmer>();
      probe = &GameObject::Create("Probe").AddComponent<PointerProbe>();
    }
    MakeButton("OkButton", {400, 300}, {300, 120}, ok, popup);  // canvas (540, 960) is the popup's centre
    popup->SetActive(false);
  }
};

TEST(ModalDimmer, SwallowsEveryPressBeneathItWhileShown) {
  PopupScene scene;
  scene.Tap({540, 500});
  EXPECT_EQ(scene.below, 1);
  EXPECT_EQ(scene.probe->downs, 1);

  scene.popup->SetActive(true);
  scene.Tap({540, 500});     // the game button, under the dimmer
  scene.Tap({100, 1800});    // the bare level
  EXPECT_EQ(scene.below, 1);
  EXPECT_EQ(scene.probe->downs, 1);
  EXPECT_EQ(scene.probe->ups, 1);
  // The popup's own button still works; the game does not see that press either.
  scene.Tap({540, 960});
  EXPECT_EQ(scene.ok, 1);
  EXPECT_EQ(scene.probe->downs, 1);

  scene.popup->SetActive(false);
  scene.Tap({540, 500});
  EXPECT_EQ(scene.below, 2);
  EXPECT_EQ(scene.probe->downs, 2);
  EXPECT_EQ(scene.probe->ups, 2);
}

TEST(ModalDimmer, APressKeepsTheOwnerItStartedWith) {
  struct Case {
    const char* name;
    bool shownAtPress;
    bool shownAtRelease;
    int downs, ups;
  };
  const Case cases[] = {
      {"a press begun before the popup opens ends in the game", false, true, 1, 1},
      {"a press begun on the popup stays the popup's after it closes", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    PopupScene scene;
    scene.popup->SetActive(c.shownAtPress);
    scene.Press({100, 1800});
    scene.popup->SetActive(c.shownAtRelease);
    scene.Frames(3);
    const int held = scene.probe->heldFrames;
    scene.Release({100, 1800});
    EXPECT_EQ(scene.probe->downs, c.downs) << c.name;
    EXPECT_EQ(scene.probe->ups, c.ups) << c.name;
    EXPECT_EQ(held > 0, c.downs > 0) << c.name;
  }
}

}  // namespace
}  // namespace woffin
