/*
 * Runs the options panel: its button handlers, its pop-in and shrink-away motion, and the support
 * mail. The handlers live between OnEnable and OnDisable, and enabling also redraws the toggles.
 * ShowPanel and ClosePanel animate the same content transform, so each kills the running tween
 * before it starts its own. SupportButton gathers the facts, SupportMailLink lays them out and
 * MyEscapeURL encodes subject and body before the platform opens the link.
 */
#include "ui/OptionsPanel.h"

#include "audio/SwitcherSound.h"
#include "platform/log/Log.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "ui/PlayerRecord.h"

namespace woffin {

namespace {

constexpr std::string_view kSubject = "Question on this Awesome Game - [Woffin]";

bool KeptByFormEncoding(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '*';
}

}  // namespace

void OptionsPanel::OnEnable() {
  canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (crossButton) crossButton->onClick() += Delegate<>::Bind(this, &OptionsPanel::ClosePanel);
  if (btnMail) btnMail->onClick() += Delegate<>::Bind(this, &OptionsPanel::SupportButton);
  if (btnHome) btnHome->onClick() += Delegate<>::Bind(this, &OptionsPanel::ClosePanel);
  InitUi();
}

void OptionsPanel::OnDisable() {
  if (crossButton) crossButton->onClick() -= Delegate<>::Bind(this, &OptionsPanel::ClosePanel);
  if (btnMail) btnMail->onClick() -= Delegate<>::Bind(this, &OptionsPanel::SupportButton);
  if (btnHome) btnHome->onClick() -= Delegate<>::Bind(this, &OptionsPanel::ClosePanel);
}

// The animated content is the panel's second child (the first is its backdrop).
GameObject* OptionsPanel::Content() {
  // With fewer than two children there is nothing to animate: ShowPanel then skips the pop and
  // ClosePanel deactivates the panel at once.
  const auto& children = gameObject().children();
  return children.size() > 1 ? children[1].get() : nullptr;
}

void OptionsPanel::InitUi() {
  for (const auto& toggle : listButton)
    if (toggle) toggle->SetCurrentState();
}

void OptionsPanel::ShowPanel() {
  if (darkObject) darkObject->SetActive(true);
  if (canvasGroup) canvasGroup->SetInteractable(true);
  GameObject* content = Content();
  if (content == nullptr) return;
  Transform& t = content->transform();
  Tweens::Kill(t);
  // The pop overshoots, then settles: with the default offsets and duration the content grows to
  // 1.1 in 0.3 s and returns to 1 in 0.2 s.
  Tweens::Sequence()
      .Append(DOScale(t, Vector3{1 + offset_x, 1 + offset_y, 1 + offset_z}, duration))
      .Append(DOScale(t, 1.0f, kSettle));
}

void OptionsPanel::ClosePanel() {
  if (darkObject) darkObject->SetActive(false);
  // Taps stop counting as soon as closing starts, though the panel stays active until the shrink
  // ends.
  if (canvasGroup) canvasGroup->SetInteractable(false);
  GameObject* content = Content();
  // The completion callback holds this reference rather than the panel itself, and tests it in
  // case the object is gone by then.
  const Ref<GameObject> self(&gameObject());
  if (content == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  Tweens::Kill(content->transform());
  DOScale(content->transform(), 0.0f, duration).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

void OptionsPanel::SupportButton() {
  if (supportMail.empty()) {
    Log::Warning("no support address is set: the support mail is not opened");
    return;
  }
  AppInfo& app = Services::appInfo();
  // Without a player data manager the level is sent as 0, since PlayerRecord() would throw.
  MailFacts facts{app.identifier(), app.version(), PlayerDataManager::HasInstance() ? PlayerRecord().currentLV : 0,
                  app.deviceModel(), app.deviceName()};
  app.OpenLink(SupportMailLink(supportMail, facts));
}

std::string OptionsPanel::MyEscapeURL(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string form;
  form.reserve(url.size() * 3);
  for (const char ch : url) {
    // Bytes beyond ASCII may be negative as plain char, which would give a negative index into
    // kHex; unsigned, 0xC3 splits into 12 and 3 and becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if (KeptByFormEncoding(c)) {
      form += ch;
    } else if (c == ' ') {
      form += '+';
    } else {
      form += '%';
      form += kHex[c >> 4];
      form += kHex[c & 0xF];
    }
  }
  std::string escaped;
  escaped.reserve(form.size());
  for (const char ch : form) {
    // A plus of the text is already "%2B" here, so each one left stands for a space: "a b+c"
    // becomes "a+b%2Bc", then "a%20b%2Bc".
    if (ch == '+') escaped += "%20";
    else escaped += ch;
  }
  return escaped;
}

std::string OptionsPanel::SupportMailLink(std::string_view address, const MailFacts& facts) {
  const std::string body = "[Woffin]: Please capture your screenshot about bugs to help game fix bug faster!\r\n"
                           "I have a question on this awesome game:\r\nPackage: " +
                           facts.identifier + "\r\nVersion: " + facts.version +
                           "\r\nLevel: " + std::to_string(facts.currentLV) + "\r\nDeviceModel: " + facts.deviceModel +
                           "\r\nDeviceName: " + facts.deviceName + "\r\nMy question is:\r\n";
  return "mailto:" + std::string(address) + "?subject=" + MyEscapeURL(kSubject) + "&body=" + MyEscapeURL(body);
}

}  // namespace woffin
