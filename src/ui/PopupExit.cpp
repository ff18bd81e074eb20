/*
 * Answers the exit popup's two buttons, which are wired while it is enabled and unwired when it is
 * disabled.
 */
#include "ui/PopupExit.h"

#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "player_data/PlayerDataManager.h"
#include "ui/UiSound.h"

namespace woffin {

void PopupExit::OnEnable() {
  if (quitButton) quitButton->onClick() += Delegate<>::Bind(this, &PopupExit::QuitGame);
  if (stayButton) stayButton->onClick() += Delegate<>::Bind(this, &PopupExit::Stay);
}

void PopupExit::OnDisable() {
  if (quitButton) quitButton->onClick() -= Delegate<>::Bind(this, &PopupExit::QuitGame);
  if (stayButton) stayButton->onClick() -= Delegate<>::Bind(this, &PopupExit::Stay);
}

void PopupExit::QuitGame() {
  PlayClickSound();
  // The save comes before the request to quit, so that it does not depend on code running
  // afterwards. The check is needed because Instance() throws without a manager.
  if (PlayerDataManager::HasInstance()) PlayerDataManager::Instance().SaveDataPlayer();
  Services::appInfo().Quit();
}

void PopupExit::Stay() {
  PlayClickSound();
  gameObject().SetActive(false);
}

}  // namespace woffin
