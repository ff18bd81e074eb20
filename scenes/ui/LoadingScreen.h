#pragma once
// The loading scene's screen: the garden, the title, the progress bar with its running
// percentage and the mascot that slides along it.

namespace woffin {

class LoadingScene;

// Builds the screen (inside the caller's build scope) and returns its LoadingScene, which fills
// the bar over 4 s and then loads the game scene.
LoadingScene& BuildLoadingScreen();

}  // namespace woffin
