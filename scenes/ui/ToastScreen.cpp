// The toast that tells the player their progress could not be saved: a small rounded panel near
// the foot of the screen, over every screen and popup, that lets presses through to them.

#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/SaveFailedToast.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {
constexpr Vector2 kToastSize{860, 150};
constexpr float kToastLift = 230;  // its middle above the foot of the canvas
constexpr SliceBorder kToastBorder{70, 70, 70, 70};
}  // namespace

SaveFailedToast& BuildSaveFailedToast(GameObject& root) {
  GameObject& toast = Fill(root, "SaveFailedToast");
  GameObject& panel = Box(toast, "Panel", {0.5f, 0}, {0, kToastLift}, kToastSize);
  auto& fade = panel.AddComponent<CanvasGroup>();
  fade.SetBlocksRaycasts(false);  // the game under it keeps its presses
  fade.SetInteractable(false);
  Image& plate = AddImage(panel, colors::white, "ui/panel");
  plate.SetPreserveAspect(false);
  plate.SetSliceBorder(kToastBorder);
  Badge(panel, "Mark", {-kToastSize.x + 80, -kToastSize.y / 2}, 76, colors::red, "!");
  Localised(Label(panel, "Text", SaveFailedToast::kMessage, {0.5f, 0.5f}, {40, 0}, {kToastSize.x - 220, 100}, 50),
            texts::kProgressNotSaved);
  auto& component = toast.AddComponent<SaveFailedToast>();
  component.panel = &panel;
  component.fade = &fade;
  return component;
}

}  // namespace woffin::screen_parts
