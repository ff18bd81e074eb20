#pragma once
// The builders of each screen, used by BuildGameScreens; each returns its component, built under
// the screens' canvas `root`. The screens that show adverts are handed the scene's `adverts`.

#include "platform/scene/GameObject.h"
#include "scenes/ui/GameScreens.h"

namespace woffin::screen_parts {

InGameOverlay& BuildOverlay(GameObject& root, IUiAdverts& adverts);
MainMenu& BuildMainMenu(GameObject& root);
CompleteLevelPanel& BuildCompletePanel(GameObject& root, IUiAdverts& adverts);
LoseLevelPanel& BuildFailPanel(GameObject& root);
BonusLevelPanel& BuildBonusPanel(GameObject& root, IUiAdverts& adverts);
FinalGameUI& BuildFinalPanel(GameObject& root);
PopupSelectLevel& BuildSelectLevelPopup(GameObject& root);
LeaderboardPanel& BuildLeaderboard(GameObject& root);
SaveFailedToast& BuildSaveFailedToast(GameObject& root);
PopupSpin& BuildSpinPopup(GameObject& root, IUiAdverts& adverts);

}  // namespace woffin::screen_parts
