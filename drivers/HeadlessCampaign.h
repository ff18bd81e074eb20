#pragma once
// Plays levels through the real sequence and screens on a headless engine, the way a player
// would: for each spawned level a finger draws its hint paths at a finger's speed, letting each go
// as its hint's hand does (a timed line at its release moment), then the clock runs until the
// level's outcome, and the finger taps the real buttons of the screens that follow (the complete
// panel's Continue, the skin-progress panel's Next or No thanks, the bonus offer's Play or No
// thanks, the fail panel's Retry) until the next spawn. Adverts are answered by whatever advert SDK is
// installed.
//
// One line per level ("level 8: won", "bonus level: won", "level 3: lost: <why>") and, as they
// happen, what the player would see ("bonus offered", "interstitial next_click shown").

#include <iosfwd>

#include "gameplay/HintGuide.h"

namespace woffin {

class HeadlessHost;

struct CampaignSettings {
  int levels = 1;
  float fingerSpeed = kFingerSpeed;  // world units per second while drawing
  float timeout = 30;      // game seconds after the last line before a level counts as lost
  bool acceptBonus = false;  // the bonus offer's Play (a rewarded advert) rather than No thanks
};

struct CampaignResult {
  int won = 0;
  int lost = 0;
  double gameSeconds = 0;  // simulated time the campaign took
};

// `host` runs the game scene (RegisterScenes, loading scene, game scene loaded); the campaign
// steps it until `settings.levels` levels have ended. The caller prints the summary.
CampaignResult RunCampaign(HeadlessHost& host, const CampaignSettings& settings, std::ostream& out);

}  // namespace woffin
