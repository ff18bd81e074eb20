/*
 * Shows the background and restarts the content's growth from `from`, whatever scale it had
 * before.
 */
#include "ui/ZoomOutInPopup.h"

#include "platform/tween/Tweens.h"

namespace woffin {

void ZoomOutInPopup::ZoomIn() {
  if (Bg) Bg->SetActive(true);
  if (!mainContent) return;
  Transform& content = mainContent->transform();
  content.SetLocalScale({from, from, 1});
  DOScale(content, to, kDuration).SetEase(Ease::OutQuart);
}

}  // namespace woffin
