/*
 * Switches the lose panel's object on and off and tweens its canvas group's alpha up to 1 on
 * opening.
 */
#include "ui/LoseLevelPanel.h"

#include "platform/scene/GameObject.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"

namespace woffin {

void LoseLevelPanel::Awake() { _canvasGroup = gameObject().GetComponent<CanvasGroup>(); }

void LoseLevelPanel::Open() {
  gameObject().SetActive(true);
  // Looks the group up again if it is not held yet; with no CanvasGroup the panel simply appears
  // without a fade.
  if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (CanvasGroup* group = _canvasGroup.get())
    Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, _fadeDuration);
}

void LoseLevelPanel::Close() { gameObject().SetActive(false); }

void LoseLevelPanel::MoreGame() {
  if (!moreGameLink.empty()) Services::appInfo().OpenLink(moreGameLink);
}

}  // namespace woffin
