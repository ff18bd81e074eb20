// The buttons the campaign and the window's recording test tap: only on a settled panel, shown
// whole, with nothing on its way in or out between the panel and the button.

#include <gtest/gtest.h>

#include <functional>

#include "drivers/ScreenButtons.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/WidgetFixture.h"

namespace woffin {
namespace {

// A panel with a canvas group, its frame, and a button on the frame.
struct Panel {
  widget_test::UiScene ui;
  GameObject* panel = nullptr;
  GameObject* frame = nullptr;
  CanvasGroup* group = nullptr;
  int clicks = 0;

  Panel() {
    panel = &ui.Element("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {800, 800}).gameObject();
    frame = &ui.Element("Frame", panel, {0.5f, 0.5f}, {0, 0}, {700, 700}).gameObject();
    ui.MakeButton("Play", {350, 350}, {300, 120}, clicks, frame);
    BuildScope scope(ui.host.engine());
    group = &panel->AddComponent<CanvasGroup>();
  }
};

TEST(ScreenButtons, ALiveButtonIsOneOnASettledPanel) {
  struct Case {
    const char* name;
    std::function<void(Panel&)> arrange;
    bool live;
  };
  const Case cases[] = {
      {"settled", [](Panel&) {}, true},
      {"fading in", [](Panel& p) { p.group->SetAlpha(0.5f); }, false},
      // Its fade out has only just begun: the panel still shows whole.
      {"fading out", [](Panel& p) {
         CanvasGroup* g = p.group;
         Fade(*g, [g] { return g->alpha(); }, [g](float a) { g->SetAlpha(a); }, 0, 0.75f);
       }, false},
      {"frame popping in", [](Panel& p) { p.frame->transform().SetLocalScale({0.6f, 0.6f, 1}); }, false},
      {"frame growing to its size", [](Panel& p) { DOScale(p.frame->transform(), 1.1f, 0.5f); }, false},
      {"button not interactable",
       [](Panel& p) { p.frame->Find("Play")->GetComponent<Button>()->SetInteractable(false); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Panel p;
    c.arrange(p);
    EXPECT_EQ(LiveButton(p.panel, "Frame/Play") != nullptr, c.live);
  }
}

}  // namespace
}  // namespace woffin
