/*
 * Shows a simulated advert whose countdown decides how it finishes. Present puts a caption, a
 * timer component and a close button on the card, and the timer's Update rewrites the caption as
 * time passes. A press on the button passes whether the countdown has ended through Close to
 * Finish. The timer keeps a reference to the adverts object, which must therefore outlive the
 * card.
 */
#include "platform/services/desktop/DesktopTestAdverts.h"

#include <cmath>
#include <string>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

namespace woffin {

namespace {

using test_advert::Caption;

// Counts down in real time (the game may be paused behind the advert) and keeps the caption.
class TestAdvertCountdown : public Component {
 public:
  TestAdvertCountdown(DesktopTestAdverts& adverts, Text& caption, bool rewarded)
      : adverts_(adverts), caption_(&caption), rewarded_(rewarded) {}

  bool ended() const { return remaining_ <= 0; }

  void Update() override {
    if (remaining_ <= 0) return;
    remaining_ -= Time::unscaledDeltaTime();
    if (remaining_ <= 0) {
      caption_->SetText(rewarded_ ? "Reward earned - close the advert" : "You can close the advert");
      return;
    }
    // Rounded up so that the caption never reads 0 while time is left: 4.2 shows as 5 and 0.3 as
    // 1.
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

}  // namespace

void DesktopTestAdverts::Present(const Showing& showing) {
  GameObject& card = ShowCard(showing);
  BuildScope scope(card.engine());
  Text& countdown = Caption(card, "Countdown", -50, 56, false, "");
  auto& timer = card.AddComponent<TestAdvertCountdown>(*this, countdown, showing.rewarded);

  TestAdvertCountdown* countdownRef = &timer;
  test_advert::AddCloseButton(card, [countdownRef] { countdownRef->Close(); });
}

void DesktopTestAdverts::Close(bool countdownEnded) { Finish(countdownEnded); }

}  // namespace woffin
