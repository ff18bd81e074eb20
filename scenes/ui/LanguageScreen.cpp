/*
 * Lays out the language popup and a button that opens it. BuildLanguagePicker makes the frame, an
 * empty grid and the close button, then hands them to SelectLanguage with a template for one
 * language button; no button for a particular language is made here. Captions are bound through
 * Localised, which throws without a language control, so BuildLanguageControl has to run before
 * either builder.
 */
#include "scenes/ui/LanguageScreen.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GridLayout.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

constexpr Vector2 kPickerFrame{940, 1340};
constexpr Vector2 kLanguageCell{400, 290};
constexpr Vector2 kLanguageFlag{250, 167};

// One language button: a light plate, the flag, the name under it, the tick when in use.
void BuildLanguageButtonTemplate(GameObject& root) {
  // The name stays outside Localised: it is data of the language the button stands for, not a
  // caption that follows the current language.
  root.AddComponent<RectTransform>();
  Image& plate = AddImage(root, colors::white, "ui/panel_inner", true);
  plate.SetPreserveAspect(false);
  plate.SetSliceBorder({50, 50, 50, 50});
  auto& button = root.AddComponent<Button>();
  Image& flag = AddImage(Box(root, "Flag", {0.5f, 1}, {0, -105}, kLanguageFlag), colors::white, "");
  Text& name = Label(root, "Name", "", {0.5f, 0}, {0, 50}, {370, 70}, 46, colors::ink);
  GameObject& tick = Box(root, "InUse", {1, 1}, {-42, -42}, {80, 80});
  AddImage(tick, colors::white, "ui/icon_tick");
  auto& component = root.AddComponent<BtnLanguage>();
  component.language = &name;
  component.flag = &flag;
  component.iconUsing = &tick;
  component.button = &button;
}

}  // namespace

SelectLanguage& BuildLanguagePicker(GameObject& root) {
  GameObject& popup = Localised(Popup(root, "SelectLanguage", "Language", kPickerFrame, colors::blue),
                                texts::kLanguage);
  popup.AddComponent<CanvasGroup>();
  GameObject& frame = FrameOf(popup);
  // The height holds three rows and the two gaps between them: 3 * 290 + 2 * 30 = 930. Two columns
  // need 2 * 400 + 30 = 830 of the 860 width. A seventh language would start a fourth row beyond
  // this box, since the grid does not size itself to its content.
  GameObject& buttons = Box(frame, "Buttons", {0.5f, 1}, {0, -150}, {kPickerFrame.x - 80, 3 * kLanguageCell.y + 60}, {0.5f, 1});
  auto& grid = buttons.AddComponent<GridLayout>();
  grid.cellSize = kLanguageCell;
  grid.spacing = {30, 30};
  grid.columns = 2;
  grid.sizeToContent = false;
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {0, 110}, {360, 130}, colors::red, 56),
                            texts::kClose);
  auto& picker = popup.AddComponent<SelectLanguage>();
  picker.listBtnTransform = &buttons;
  picker.btnLanguageTemplate = Template("BtnLanguage", BuildLanguageButtonTemplate);
  picker.closeButton = &close;
  popup.SetActive(false);
  return picker;
}

Button& BuildLanguageButton(GameObject& parent, SelectLanguage& picker, Vector2 anchor, Vector2 position) {
  Button& button = Localised(MakeButton(parent, "Language", "Language", anchor, position, {380, 140}, colors::blue, 56),
                             texts::kLanguage);
  button.onClick() += Delegate<>::Bind(&picker, &SelectLanguage::Show);
  return button;
}

}  // namespace woffin::screen_parts
