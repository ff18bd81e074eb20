#include "ui/SaveFailedToast.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/StoreWriter.h"
#include "platform/time/Time.h"

namespace woffin {

void SaveFailedToast::Awake() {
  if (panel) panel->SetActive(false);
}

void SaveFailedToast::Update() {
  const bool failing = unstored ? unstored() : StoreFileWriter::AnyUnstored();
  if (failing && !failing_) {
    // A new failure: shown once until a write succeeds.
    ++shows_;
    shownFor_ = 0;
    if (panel) panel->SetActive(true);
  } else if (!failing && failing_) {
    Hide();
  }
  failing_ = failing;
  if (shownFor_ < 0) return;
  // Under a full-screen advert the toast cannot be seen: its time waits for the advert to end.
  if (gameObject().engine().input().heldByOverlay()) return;
  shownFor_ += Time::unscaledDeltaTime();
  if (shownFor_ >= kShowSeconds) return Hide();
  const float fromEdge = std::min(shownFor_, kShowSeconds - shownFor_);  // fades in and out
  if (fade) fade->SetAlpha(std::clamp(fromEdge / kFadeSeconds, 0.0f, 1.0f));
}

void SaveFailedToast::Hide() {
  shownFor_ = -1;
  if (panel) panel->SetActive(false);
}

}  // namespace woffin
