/*
 * Builds four popups in a shared pattern: a framed popup with a translated title, its widgets, and
 * a component on the popup that receives pointers to the widgets it works with; hiding the popup
 * comes last. Most buttons leave here without a click handler of their own and are only handed to
 * the component, while the rating stars are wired on the spot. Three popups carry a canvas group
 * from GroupPopup, and the exit popup gets ZoomIn instead. The returned reference lets the caller
 * finish the setup.
 */
#include "scenes/ui/OptionsScreen.h"

#include <string>

#include "audio/SwitcherSound.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/ButtonClick.h"
#include "ui/OptionsPanel.h"
#include "ui/PopupExit.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

constexpr Vector2 kOptionsFrame{920, 1110};
constexpr Vector2 kRowSize{800, 150};
constexpr Vector2 kTrackSize{220, 110};
constexpr float kKnobSize = 100;
// (220 - 100) / 2 - 4 gives 56: centred there, the knob's edge reaches 106 of the track's half
// width of 110. The same value with the sign turned is the off position.
constexpr float kKnobTravel = (kTrackSize.x - kKnobSize) / 2 - 4;  // the knob rests inside the rim
constexpr int kStars = 5;
// A step of 168 leaves 18 units between stars 150 wide; five steps make a row of 840, inside the
// rating frame's width of 960.
constexpr float kStarSize = 150, kStarStep = 168;

// A picture and a caption side by side on a plate: the options' language and mail buttons.
Button& IconButton(GameObject& parent, const std::string& name, const std::string& caption, int text,
                   const std::string& icon, float y, Color color) {
  // The button's own caption stays empty because the words go into a separate label, moved 60
  // right of the middle. On the 700 wide plate the icon covers 40 to 140 and the label 170 to 650,
  // so they do not touch.
  Button& button = MakeButton(parent, name, "", {0.5f, 1}, {0, y}, {700, 140}, color);
  AddImage(Box(button.gameObject(), "Icon", {0, 0.5f}, {90, 4}, {100, 100}), colors::white, icon);
  GameObject& label = Box(button.gameObject(), "Label", {0.5f, 0.5f}, {60, 0}, {480, 110});
  Localised(AddText(label, caption, 54, colors::white, true), text).SetOutlineWidth(4);
  return button;
}

// One settings row: the icon, the caption and the switch; the whole row takes the tap.
SwitcherSound& SwitchRow(GameObject& frame, const std::string& name, const std::string& caption, int text,
                         const std::string& icon, ETypeSettingControl control, float y) {
  GameObject& row = Box(frame, name, {0.5f, 1}, {0, y}, kRowSize);
  // The image has zero alpha and no picture: it draws nothing, but it gives the row a surface that
  // takes the tap across its full width, not just over the switch.
  AddImage(row, Color{1, 1, 1, 0}, "", true);
  auto& button = row.AddComponent<Button>();
  row.AddComponent<ButtonClick>();
  AddImage(Box(row, "Icon", {0, 0.5f}, {70, 0}, {120, 120}), colors::white, icon);
  // The left pivot fixes the caption's left edge at 160 whatever its width. In a row 800 wide the
  // icon ends at 130, the caption runs from 160 to 520 and the switch starts at 560; a wider
  // caption would soon run under the switch.
  GameObject& label = Box(row, "Caption", {0, 0.5f}, {160, 0}, {360, 110}, {0, 0.5f});
  Localised(AddText(label, caption, 58, colors::ink, true, TextAnchor::MiddleLeft), text);
  GameObject& track = Box(row, "Switch", {1, 0.5f}, {-130, 0}, kTrackSize);
  Image& trackImage = AddImage(track, colors::white, "options/switch_on");
  // The knob is built in its "on" place with the "on" pictures, matching posEnable and the enabled
  // sprites below, so the row looks consistent before the component first changes it.
  GameObject& knob = Box(track, "Knob", {0.5f, 0.5f}, {kKnobTravel, 0}, {kKnobSize, kKnobSize});
  Image& knobImage = AddImage(knob, colors::white, "options/knob_on");
  auto& toggle = row.AddComponent<SwitcherSound>();
  toggle.eTypeSettingControl = control;
  toggle.spriteBgEnable = "options/switch_on";
  toggle.spriteBgDisable = "options/switch_off";
  toggle.spriteBtnEnable = "options/knob_on";
  toggle.spriteBtnDisable = "options/knob_off";
  // The component gets the row's button, not one on the track, which is what makes the icon and
  // caption part of the switch.
  toggle.btn = &button;
  toggle.imgButton = &knobImage;
  toggle.imgBg = &trackImage;
  toggle.posEnable = kKnobTravel;
  toggle.posDisable = -kKnobTravel;
  return toggle;
}

// The close cross at the frame's top right corner.
Button& CloseCross(GameObject& frame) {
  // No handler is bound here; BuildOptionsPanel passes the button on through crossButton.
  GameObject& go = Box(frame, "Close", {1, 1}, {-40, -40}, {kMinTouch + 10, kMinTouch + 10});
  AddImage(go, colors::white, "ui/close", true);
  return go.AddComponent<Button>();
}

// A popup with its title bound, fading and taking taps through a canvas group of its own.
GameObject& GroupPopup(GameObject& root, const std::string& name, const std::string& title, int text, Vector2 size,
                       Color ribbon) {
  GameObject& popup = Localised(Popup(root, name, title, size, ribbon), text);
  popup.AddComponent<CanvasGroup>();
  return popup;
}

// The small popups' body: a picture under the ribbon and two lines of text under it.
void PictureAndNote(GameObject& frame, const std::string& name, const std::string& picture, const std::string& note,
                    int text) {
  // The picture spans 180 to 400 below the frame's top and the note 420 to 560. In the 820 high
  // popups the bottom buttons start at 640, so a third line of text would need a taller box and
  // has 80 units to grow into.
  AddImage(Box(frame, name, {0.5f, 1}, {0, -290}, {220, 220}), colors::white, picture);
  Localised(Label(frame, "Note", note, {0.5f, 1}, {0, -490}, {820, 140}, 48, colors::woodDark), text);
}

}  // namespace

OptionsPanel& BuildOptionsPanel(GameObject& root) {
  GameObject& popup = GroupPopup(root, "Options", "Options", texts::kOptions, kOptionsFrame, colors::blue);
  GameObject& frame = FrameOf(popup);
  auto& panel = popup.AddComponent<OptionsPanel>();
  // The dimming object is made by Popup, not here, so it is looked up by name and the two names
  // have to agree.
  panel.darkObject = popup.Find("Dim");
  // Rows 150 high at steps of 170 leave gaps of 20; another row would mean moving the two buttons
  // below and enlarging kOptionsFrame.
  panel.listButton = {
      &SwitchRow(frame, "Music", "Music", texts::kMusic, "options/icon_music", ETypeSettingControl::MUSIC, -230),
      &SwitchRow(frame, "Sound", "Sound", texts::kSound, "options/icon_sound", ETypeSettingControl::SOUND, -400),
      &SwitchRow(frame, "Vibration", "Vibration", texts::kVibration, "options/icon_vibrate",
                 ETypeSettingControl::VIBRATE, -570)};
  // Unlike the mail button, this one is not linked to the panel here; it stays in the frame under
  // its name.
  IconButton(frame, "Language", "Language", texts::kLanguage, "options/icon_language", -780, colors::green);
  panel.btnMail =
      &IconButton(frame, "Mail", "Contact us", texts::kContactUs, "options/icon_mail", -950, colors::purple);
  panel.crossButton = &CloseCross(frame);
  popup.SetActive(false);
  return panel;
}

PopupRate& BuildRatePopup(GameObject& root) {
  GameObject& popup = GroupPopup(root, "Rate", "Enjoying Woffin?", texts::kRateTitle, {960, 920}, colors::gold);
  GameObject& frame = FrameOf(popup);
  AddImage(Box(frame, "Mascot", {0.5f, 1}, {0, -250}, {260, 225}), colors::white, "ui/mascot_dog");
  Localised(Label(frame, "Note", "Tap the stars to rate us!", {0.5f, 1}, {0, -420}, {860, 90}, 50, colors::woodDark),
            texts::kRateNote);
  // The component has to exist before the loop, which fills its starActive list and captures it in
  // the click handlers.
  auto& popupRate = popup.AddComponent<PopupRate>();
  GameObject& stars = Box(frame, "Stars", {0.5f, 1}, {0, -550}, {kStarStep * kStars, kStarSize});
  for (int i = 0; i < kStars; ++i) {
    // Subtracting 2, half of the last index, centres the row: the five stars land at -336, -168,
    // 0, 168 and 336.
    GameObject& star = Box(stars, "Star" + std::to_string(i + 1), {0.5f, 0.5f},
                           {kStarStep * (static_cast<float>(i) - (kStars - 1) / 2.0f), 0}, {kStarSize, kStarSize});
    AddImage(star, colors::white, "ui/star_empty", true);
    auto& button = star.AddComponent<Button>();
    star.AddComponent<ButtonClick>();
    // The lit picture is a child filling the empty star, so the empty one shows wherever the lit
    // one is hidden. The list order is the star order, so index i here is the i given to
    // ClickStar.
    popupRate.starActive.emplace_back(&AddImage(Fill(star, "Lit"), colors::white, "ui/star"));
    // The index is captured by value because the loop variable changes and then ends; the
    // reference capture refers to the component itself, which outlasts this function.
    button.onClick() += Delegate<>::Keyed(&popupRate, &popupRate.starActive.back(), [&popupRate, i] {
      popupRate.ClickStar(i);
    });
  }
  // The index counts from zero, so 4 means five stars. The call comes after the loop because only
  // then does starActive hold all the lit pictures.
  popupRate.ClickStar(kStars - 1);
  popupRate.rateButton = &Localised(
      MakeButton(frame, "RateButton", "Rate", {0.5f, 0}, {-200, 110}, {340, 140}, colors::green, 60), texts::kRate);
  popupRate.laterButton = &Localised(
      MakeButton(frame, "Later", "Later", {0.5f, 0}, {200, 110}, {340, 140}, colors::grey, 60), texts::kLater);
  popup.SetActive(false);
  return popupRate;
}

PopupExit& BuildExitPopup(GameObject& root) {
  GameObject& popup = Localised(Popup(root, "Exit", "Leaving?", {900, 820}, colors::red), texts::kExitTitle);
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);
  PictureAndNote(frame, "Door", "options/door", "Do you want to quit the game?\nYour progress is saved.",
                 texts::kExitNote);
  auto& exit = popup.AddComponent<PopupExit>();
  exit.quitButton =
      &Localised(MakeButton(frame, "Quit", "Quit", {0.5f, 0}, {-200, 110}, {340, 140}, colors::red, 60), texts::kQuit);
  exit.stayButton =
      &Localised(MakeButton(frame, "Stay", "Stay", {0.5f, 0}, {200, 110}, {340, 140}, colors::green, 60), texts::kStay);
  popup.SetActive(false);
  return exit;
}

PopupNoInternet& BuildNoInternetPopup(GameObject& root) {
  GameObject& popup =
      GroupPopup(root, "NoInternet", "No internet connection!", texts::kNoInternet, {900, 820}, colors::blue);
  GameObject& frame = FrameOf(popup);
  PictureAndNote(frame, "Signal", "options/no_signal", "Connect to the internet\nto go on.", texts::kConnectToGoOn);
  auto& noInternet = popup.AddComponent<PopupNoInternet>();
  // The component is given the frame rather than the whole popup as its content.
  noInternet.mainContent = &frame;
  noInternet.btnClose =
      &Localised(MakeButton(frame, "Close", "OK", {0.5f, 0}, {0, 110}, {360, 140}, colors::green, 60), texts::kOk);
  popup.SetActive(false);
  return noInternet;
}

}  // namespace woffin::screen_parts
