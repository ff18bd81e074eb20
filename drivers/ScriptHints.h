#pragma once
// The script verb "hints" (`woffin --headless --script`): the hint finger draws the current
// level's hint paths, as a player following them would. A script may ask for it straight after a
// tap that swaps the level (Restart, the menu's Play, a bonus offer's Play): the verb then waits,
// in game frames, for a level that can be played (spawned, its fade over, no outcome yet), and
// fails the line with a message when none comes within `kHintsWaitSeconds`.

#include "platform/headless/ScriptDriver.h"

namespace woffin {

class HeadlessHost;

// Game seconds "hints" waits for a playable level: a spawn's fade takes 1.5 s and a bonus
// offer's rewarded advert about 1 s before it.
inline constexpr double kHintsWaitSeconds = 5;

// Registers "hints" with the driver; `host` is the driver's host and must outlive it.
void RegisterHintsVerb(ScriptDriver& driver, HeadlessHost& host);

}  // namespace woffin
