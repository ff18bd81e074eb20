/*
 * Enabling the object starts a coroutine that waits `disableTime` and then deactivates that same
 * object.
 */
#include "ui/AutoDisableFx.h"

#include "platform/scene/GameObject.h"

namespace woffin {

void AutoDisableFx::OnEnable() { StartCoroutine(HideLater()); }

void AutoDisableFx::Hide() { gameObject().SetActive(false); }

Routine AutoDisableFx::HideLater() {
  co_await Wait(disableTime);
  Hide();
}

}  // namespace woffin
