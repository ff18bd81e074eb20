/*
 * Draws a test advert as a card of UI objects and reports how it ended. Present builds the card
 * and puts a TestAdvertCountdown on it, which rewrites the caption as time passes. The close
 * button calls that component, which passes on whether the time had run out to
 * DesktopTestAdverts::Close. That method reports the result through Finish, then finds the card by
 * its root name and destroys it.
 */
#include "platform/services/desktop/DesktopTestAdverts.h"

#include <cmath>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {

namespace {

// Both anchors are the same point, so the size delta is the actual size, and the position runs
// from that point to the centre of the rectangle.
RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

Text& Caption(GameObject& parent, const std::string& name, float y, float size, bool bold, const std::string& text) {
  GameObject& go = GameObject::Create(name, &parent);
  // The box is 1.6 times the font size high, which leaves room around the line: size 96 gives
  // 153.6.
  Place(go, {0.5f, 0.5f}, {0, y}, {900, size * 1.6f});
  auto& caption = go.AddComponent<Text>();
  caption.SetFontSize(size);
  caption.SetBold(bold);
  caption.SetAlignment(TextAnchor::MiddleCenter);
  caption.SetColor({1, 1, 1, 1});
  caption.SetText(text);
  return caption;
}

// Counts down in real time (the game may be paused behind the advert) and keeps the caption.
class TestAdvertCountdown : public Component {
 public:
  TestAdvertCountdown(DesktopTestAdverts& adverts, Text& caption, bool rewarded)
      : adverts_(adverts), caption_(&caption), rewarded_(rewarded) {}

  bool ended() const { return remaining_ <= 0; }

  void Update() override {
    // Once the time is up the final caption stays, and later frames do no work.
    if (remaining_ <= 0) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
      caption_->SetText(rewarded_ ? "Reward earned - close the advert" : "You can close the advert");
      return;
    }
    // Rounding up shows 4.2 as 5 and 0.3 as 1, so "0 s" does not appear while time is still left.
    const int seconds = static_cast<int>(std::ceil(remaining_));
    caption_->SetText((rewarded_ ? "Reward in " : "Advert ends in ") + std::to_string(seconds) + " s");
  }

  void Close() { adverts_.Close(ended()); }

 private:
  DesktopTestAdverts& adverts_;
  Text* caption_;
  bool rewarded_;
  float remaining_ = DesktopTestAdverts::kCountdownSeconds;
};

// Present names the root object with this and Close looks it up again, so both must use the same
// name.
constexpr const char* kCardName = "TestAdvert";

}  // namespace

void DesktopTestAdverts::Present(const Showing& showing) {
  BuildScope scope;
  GameObject& card = GameObject::Create(kCardName);
  card.engine().DontDestroyOnLoad(card);
  card.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
  card.AddComponent<RectTransform>();
  GameObject& back = GameObject::Create("Backdrop", &card);
  back.AddComponent<RectTransform>().Stretch();
  back.AddComponent<Image>().SetColor({0.13f, 0.15f, 0.22f, 1});

  Caption(card, "Title", 300, 96, true, "Test advert");
  Caption(card, "Kind", 150, 48, false, showing.rewarded ? "rewarded" : "interstitial");
  // The caption starts empty; the first Update of the countdown fills it.
  Text& countdown = Caption(card, "Countdown", -50, 56, false, "");
  auto& timer = card.AddComponent<TestAdvertCountdown>(*this, countdown, showing.rewarded);

  GameObject& close = GameObject::Create("Close", &card);
  // The centre sits 110 units in from the corner on both axes and half the button is 75, leaving a
  // margin of 35.
  Place(close, {1, 1}, {-110, -110}, {150, 150});
  close.AddComponent<Image>().SetColor({0.9f, 0.3f, 0.3f, 1});
  GameObject& cross = GameObject::Create("Label", &close);
  cross.AddComponent<RectTransform>().Stretch();
  auto& label = cross.AddComponent<Text>();
  label.SetText("X");
  label.SetFontSize(80);
  label.SetBold(true);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor({1, 1, 1, 1});
  // The label covers the whole button, so it must not take the pointer hits meant for the button.
  label.SetRaycastTarget(false);
  // The handler keeps a plain pointer to the timer, which works because the button is a child of
  // the card that owns the timer.
  TestAdvertCountdown* countdownRef = &timer;
  close.AddComponent<Button>().onClick() += Delegate<>::Keyed(&card, this, [countdownRef] { countdownRef->Close(); });
}

void DesktopTestAdverts::Close(bool countdownEnded) {
  Finish(countdownEnded);
  // The result is reported even without a current engine; then, or when no such root exists, there
  // is no card to remove.
  if (Engine::HasCurrent())
    if (GameObject* card = Engine::Current().FindRoot(kCardName)) Destroy(card);
}

}  // namespace woffin
