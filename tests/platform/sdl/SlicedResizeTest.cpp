// A sliced picture that changes size from frame to frame (a pulsing button, a popup growing in)
// is drawn as its nine pieces rather than put together anew each frame; once its size holds, it
// is drawn from the picture put together at that size again: the very pixels of a renderer that
// sees it at that size from the start.

#include "DesktopFixture.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace woffin {
namespace {

TEST(SlicedResize, APulsingButtonIsPutTogetherOnlyAtRest) {
  desktop_test::UseDummyDrivers();
  HeadlessHost host;
  host.engine().SetScreenSize(540, 960);
  desktop_test::AddMainCamera(host.engine());
  RectTransform* button = nullptr;
  {
    BuildScope scope(host.engine());
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& go = GameObject::Create("Button", &canvas);
    button = &go.AddComponent<RectTransform>();
    button->SetSizeDelta({500, 200});
    Image& image = go.AddComponent<Image>();
    image.SetSprite("ui/button_green");
    image.SetSliceBorder({60, 60, 60, 60});
  }
  OffscreenRenderer frame(540, 960, desktop_test::ArtDir());
  // A second of pulsing: a new size every frame.
  for (int i = 0; i < 60; ++i) {
    const float s = 1 + 0.1f * static_cast<float>(i % 10) / 10;
    button->transform().SetLocalScale({s, s, 1});
    host.Step();
    frame.Render(host.engine());
  }
  EXPECT_LE(frame.scene().slicedTextures().compositions(), 2u) << "put together anew while pulsing";
  // At rest: put together once more, and drawn as a fresh renderer draws it.
  button->transform().SetLocalScale({1.05f, 1.05f, 1});
  for (int i = 0; i < 40; ++i) {
    host.Step();
    frame.Render(host.engine());
  }
  OffscreenRenderer fresh(540, 960, desktop_test::ArtDir());
  fresh.Render(host.engine());
  EXPECT_EQ(desktop_test::DifferingPixels(frame, fresh), 0);
  EXPECT_LE(frame.scene().slicedTextures().compositions(), 3u);
}

}  // namespace
}  // namespace woffin
