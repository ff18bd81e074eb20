#pragma once
// The loop of a level's traffic: cars and bee swarms move from the level's start on their own
// clock, whatever the dogs do, so the whole traffic repeats after the least common multiple of
// their periods (a car's drive, a swarm's flight there and back). The validator tries the
// release of the last line at every step of one loop, and the hint's hand waits for the moment
// in each loop at which its line is let go (GuidePiece::release).

#include "level_file/LevelDocument.h"

namespace woffin {

// The step on which periods are counted and releases are tried: 0.05 s.
inline constexpr double kTrafficStep = 0.05;
// A loop longer than this (periods that share no short multiple) is cut to it: the sweep then
// covers this much of the traffic, which is more than a player waits for a moment to come.
inline constexpr double kMaxTrafficLoop = 60;

// Seconds of one loop of the level's cars and swarms; 0 when it has none.
double TrafficLoop(const LevelDocument& level);

// `seconds` brought into [0, loop).
double PhaseInLoop(double seconds, double loop);

}  // namespace woffin
