#pragma once
// The options panel: the three setting toggles (music, sound, vibration; SwitcherSound), the
// language button, the support-mail button and a close button. It pops in over its dimming
// backdrop and shrinks away; each toggle acts and stores its switch at once.
//
// The support mail is a "mailto:" link to `supportMail` (a setting of the account file) whose
// subject and body carry the game's package, version, the player's level and the device, each
// escaped by MyEscapeURL so that every character the mail program reads as structure (space, &,
// ?, #, +, line ends, letters beyond ASCII) arrives as text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace woffin {

class SwitcherSound;

class OptionsPanel : public Component {
 public:
  static constexpr float kSettle = 0.2f;  // the pop's second step, back to full size

  Ref<Button> crossButton;
  Ref<Button> btnHome;  // may be absent
  Ref<Button> btnMail;
  Ref<CanvasGroup> canvasGroup;  // fetched from the panel's own object when enabled
  float offset_x = 0.1f, offset_y = 0.1f, offset_z = 0.1f;
  float duration = 0.3f;
  Ref<GameObject> darkObject;
  std::vector<Ref<SwitcherSound>> listButton;
  // The support address, a setting (empty: the mail button opens nothing).
  std::string supportMail;

  void OnEnable() override;
  void OnDisable() override;

  void ShowPanel();
  void ClosePanel();
  // Shows every toggle in its stored state, without animation.
  void InitUi();
  void SupportButton();

  // Form-encodes `url` (UTF-8 bytes; letters, digits and "-_.*" kept, a space as "+", every
  // other byte as %XX), then writes each "+" as "%20": a space is "%20", a "+" of the text "%2B".
  static std::string MyEscapeURL(std::string_view url);

  // What the mail is made of, read from the platform and the player record when it is sent.
  struct MailFacts {
    std::string identifier, version;
    int currentLV = 0;
    std::string deviceModel, deviceName;
  };
  static std::string SupportMailLink(std::string_view address, const MailFacts& facts);

 private:
  GameObject* Content();
};

}  // namespace woffin
