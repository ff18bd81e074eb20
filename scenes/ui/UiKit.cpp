/*
 * Turns short calls into finished interface objects: each builder creates or extends an object,
 * sets its rectangle, picture or text, and returns it so that the caller can adjust it further.
 * Labels, buttons, badges and popups are all put together from the same few basic builders, and
 * nothing is remembered between calls. The child names given here, such as "Label", "Text", "Dim"
 * and "Frame", are a contract, because screens and the helpers at the end find the parts by name.
 */
#include "scenes/ui/UiKit.h"

#include <algorithm>

#include "ui/ZoomOutInPopup.h"

namespace woffin::ui_kit {

namespace {
// Nine-slice margins: the corners inside them keep their shape while the middle stretches to the
// size asked for.
constexpr SliceBorder kButtonBorder{60, 60, 60, 60};
constexpr SliceBorder kPanelBorder{70, 70, 70, 70};
constexpr SliceBorder kRibbonBorder{110, 40, 110, 40};

bool Same(const Color& a, const Color& b) { return a == b; }

// The button picture of a plate colour (the UI art's button set).
std::string ButtonPicture(const Color& color) {
  // The colour chooses a picture and is not used as a tint. Only the colours tested here have a
  // picture of their own; any other, blue included, ends at the blue button.
  if (Same(color, colors::green)) return "ui/button_green";
  if (Same(color, colors::grey)) return "ui/button_grey";
  if (Same(color, colors::red) || Same(color, colors::purple)) return "ui/button_pink";
  if (Same(color, colors::gold)) return "ui/button_orange";
  return "ui/button_blue";
}

// Purple has no case here, so a popup that asks for a purple ribbon, as the lucky wheel does, gets
// the blue one.
std::string RibbonPicture(const Color& color) {
  if (Same(color, colors::green)) return "ui/ribbon_green";
  if (Same(color, colors::red)) return "ui/ribbon_red";
  if (Same(color, colors::gold)) return "ui/ribbon_gold";
  return "ui/ribbon_blue";
}

}  // namespace

GameObject& Box(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
                Vector2 pivot) {
  GameObject& go = GameObject::Create(name, &parent);
  auto& rt = go.AddComponent<RectTransform>();
  // With both anchors at one point, the size delta is the full size and the position runs from
  // that point to the pivot. Anchor {1, 1} with position {-40, -40} puts a centred box's middle 40
  // inside the parent's top right corner.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return go;
}

GameObject& Fill(GameObject& parent, const std::string& name) {
  GameObject& go = GameObject::Create(name, &parent);
  // On a stretched rectangle the size delta is added to the parent's size, so callers shrink it
  // with negative values: {-10, -10} leaves 5 free on each side.
  go.AddComponent<RectTransform>().Stretch();
  return go;
}

Image& AddImage(GameObject& object, Color color, const std::string& sprite, bool takesPresses) {
  auto& image = object.AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  image.SetRaycastTarget(takesPresses);
  // A picture keeps its proportions by default. Callers that stretch or slice it must switch this
  // off after the call, as the button and popup plates do.
  if (!sprite.empty()) image.SetPreserveAspect(true);
  return image;
}

Text& AddText(GameObject& object, const std::string& text, float size, Color color, bool bold, TextAnchor alignment) {
  auto& label = object.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetBold(bold);
  label.SetAlignment(alignment);
  // A longer text (another language, a bigger number) shrinks to its rectangle, down to 60 %.
  label.SetFit(false, size * 0.6f);
  return label;
}

Text& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 anchor, Vector2 position,
            Vector2 size, float fontSize, Color color, bool bold) {
  return AddText(Box(parent, name, anchor, position, size), text, fontSize, color, bold);
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& caption, Vector2 anchor,
                   Vector2 position, Vector2 size, Color color, float fontSize) {
  // Each side is raised on its own, so 90 by 150 becomes 110 by 150. The box grows evenly around
  // its position because its pivot is the centre.
  size = {std::max(size.x, kMinTouch), std::max(size.y, kMinTouch)};
  GameObject& go = Box(parent, name, anchor, position, size);
  const std::string picture = ButtonPicture(color);
  Image& plate = AddImage(go, colors::white, picture, true);
  plate.SetPreserveAspect(false);
  plate.SetSliceBorder(kButtonBorder);
  auto& button = go.AddComponent<Button>();
  ButtonLook look;
  // Every button picture needs a partner with this ending, such as "ui/button_green_pressed". The
  // white tint leaves that picture's colours as they are.
  look.pressedSprite = picture + "_pressed";
  look.pressedTint = colors::white;
  button.SetLook(look);
  // Without a caption there is no "Label" child at all, so code that looks it up must have passed
  // some text.
  if (!caption.empty()) {
    GameObject& label = Fill(go, "Label");
    auto& text = AddText(label, caption, fontSize, colors::white, true);
    // The outline grows with the font: 3 for size 42, 5 for size 70.
    text.SetOutlineWidth(fontSize / 14);
  }
  return button;
}

GameObject& Badge(GameObject& parent, const std::string& name, Vector2 position, float size, Color color,
                  const std::string& text) {
  // The position is measured from the parent's top right corner to the badge's middle, so negative
  // values move it inwards. The toast's {-780, -75} on a panel of 860 by 150 lands 80 from the
  // left edge, halfway down.
  GameObject& badge = Box(parent, name, {1, 1}, position, {size, size});
  AddImage(badge, colors::ink);
  GameObject& plate = Fill(badge, "Plate");
  // The coloured plate is 10 smaller than the ink behind it, which leaves a dark rim 5 wide.
  plate.GetComponent<RectTransform>()->SetSizeDelta({-10, -10});
  AddImage(plate, color);
  GameObject& label = Fill(badge, "Text");
  AddText(label, text, size * 0.55f, colors::white, true).SetOutlineWidth(3);
  return badge;
}

GameObject& Popup(GameObject& parent, const std::string& name, const std::string& title, Vector2 size,
                  Color ribbon) {
  GameObject& popup = Fill(parent, name);
  // The dim is made before the frame so that it lies behind it and still covers the screen around
  // it.
  GameObject& dim = Fill(popup, "Dim");
  AddImage(dim, colors::dim, "", true);  // swallows presses meant for what is under the popup
  GameObject& frame = Box(popup, "Frame", {0.5f, 0.5f}, {0, 0}, size);
  Image& panel = AddImage(frame, colors::white, "ui/panel", true);
  panel.SetPreserveAspect(false);
  panel.SetSliceBorder(kPanelBorder);
  // The ribbon's middle sits on the frame's top edge, so 85 of its 170 stand above the frame. For
  // a frame 900 wide it is 828 wide, and the title inside gets 588 by 130.
  GameObject& ribbonBox = Box(frame, "Ribbon", {0.5f, 1}, {0, 0}, {size.x * 0.92f, 170});
  Image& band = AddImage(ribbonBox, colors::white, RibbonPicture(ribbon));
  band.SetPreserveAspect(false);
  band.SetSliceBorder(kRibbonBorder);
  GameObject& titleBox = Fill(ribbonBox, "Title");
  titleBox.GetComponent<RectTransform>()->SetSizeDelta({-240, -40});  // inside the ribbon's band
  AddText(titleBox, title, 66, colors::white, true).SetOutlineWidth(5);
  return popup;
}

// The result is used without a check, so this is only for objects made by Popup whose "Frame" is
// still in place.
GameObject& FrameOf(GameObject& popup) { return *popup.Find("Frame"); }

ZoomOutInPopup& ZoomIn(GameObject& popup) {
  auto& zoom = popup.AddComponent<ZoomOutInPopup>();
  // Both parts are looked up by name now, so the popup must have been built first.
  zoom.Bg = popup.Find("Dim");
  zoom.mainContent = popup.Find("Frame");
  return zoom;
}

}  // namespace woffin::ui_kit
