#pragma once
// Plays level files by their hint paths, the way a player would: for each hint guide a finger
// presses on the first point (its dog), moves along the path at a finger's speed and lifts over
// the last point (the home), through the real input pipeline of a headless engine; then frames
// are stepped until the level is won or lost. Used by `woffin-levels validate`, by
// `woffin --headless --autoplay` and by the tests that prove every shipped level winnable.

#include <chrono>
#include <functional>
#include <optional>
#include <iosfwd>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/HintGuide.h"

namespace woffin {

struct LevelPlayOutcome;

struct AutoplaySettings {
  float fingerSpeed = kFingerSpeed;  // world units per second while drawing
  float timeout = 15;      // game seconds after the last line before giving up
  // Whether to measure how near the walk comes to obstacles and to other dogs (the outcome's
  // nearestHazard and nearestDog, which the validator judges); a play that only needs to know
  // whether the level is won leaves it off and runs faster.
  bool measureGaps = true;
  // Told of each level of AutoplayLevels as it starts and ends (numbers count from 1, the
  // file's place in the list); a file that cannot be read is not played and told of neither.
  std::function<void(int levelNumber)> levelStarting;
  std::function<void(int levelNumber, const LevelPlayOutcome& outcome)> levelEnded;
  // What the wall time of the simulated-time line counts from; the call of AutoplayLevels when
  // unset (the game binary sets the start of its process).
  std::optional<std::chrono::steady_clock::time_point> startedAt;
};

struct LevelPlayOutcome {
  std::string file;
  bool won = false;
  // "won", or what went wrong: the file refused (with every problem), a line refused and why,
  // a collision and with what, no outcome in time.
  std::string detail;
  // Game time the level's engine simulated, from its clock (seconds).
  double gameSeconds = 0;
  // The nearest a walking dog's body came, during the walk, to an obstacle it did not run into
  // (a hazard, a trap, a closed gate) and to another dog: the gap between their boxes in world
  // units, or infinity when there was none. `nearestHazardName` names that obstacle.
  float nearestHazard = std::numeric_limits<float>::infinity();
  std::string nearestHazardName;
  float nearestDog = std::numeric_limits<float>::infinity();
};

// When the finger lets each line go over its home: at once, or as the hint's hand does
// (waiting for the release moment of a timed line), or the last line - whose release starts the
// walk - at a given moment of the traffic's loop (seconds from the level's start).
struct LineRelease {
  bool asHintHands = false;
  std::optional<double> lastAtMoment;
};

// The timing window of a level with traffic: whether its hints win when the last line is let go
// at each step (level_file/TrafficLoop.h, kTrafficStep) of one loop of the traffic, the lines
// drawn at a finger's speed. A moment counts as a win when the walk also keeps `margin` from
// every obstacle it passes.
struct TimingWindow {
  double loop = 0;          // seconds; 0 when the level has no cars or swarms
  std::vector<bool> wins;   // one per step, from the level's start
  // The share of the loop's moments that win; 1 without traffic.
  double Share() const;
  // Seconds of the unbroken run of winning moments that holds `moment` (wrapping round the
  // loop); 0 when letting go then loses.
  double StretchAround(double moment) const;
  // The middle of the longest run of winning moments, if any moment wins.
  std::optional<double> MiddleOfLongest() const;
  // How far `moment` lies inside its run of winning moments: seconds to the nearer edge.
  double EdgeDistance(double moment) const;
  // The step that holds `moment`; nothing without traffic.
  std::optional<std::size_t> StepOf(double moment) const;
};
TimingWindow MeasureTimingWindow(const std::string& file, float margin, const AutoplaySettings& settings = {});

// The simple lines a person tries first, counted on one level: for each dog in turn (the others
// drawn on their hints), a straight line to its hint's home and a line with one bend beside each
// obstacle in the way (a bend either side of it), each let go at once and, on a level with
// traffic, also after waiting for the traffic (the best moment of its loop, tried every
// kSimpleWaitStep). `won` counts those that win the level.
struct SimpleStrategies {
  int tried = 0;
  int won = 0;
  double Share() const { return tried > 0 ? static_cast<double>(won) / tried : 0; }
};
inline constexpr double kSimpleWaitStep = 0.25;
SimpleStrategies CountSimpleWins(const std::string& file, const AutoplaySettings& settings = {});

// Plays one level file on a fresh headless engine (the caller's engine, if any, is left alone).
LevelPlayOutcome PlayLevelByHints(const std::string& file, const AutoplaySettings& settings = {});

// From this level of the catalogue on (counted from 1), a level must not be won by drawing a
// straight line from each dog to its home: it has to teach something.
inline constexpr int kFirstLevelNeedingBends = 6;

// Tries every way of sending the level's dogs (the hint paths' first points) to its homes (their
// last points) along straight lines, each on a fresh engine, in the hints' drawing order.
// `won` is true when one of them wins the level.
LevelPlayOutcome PlayLevelByStraightLines(const std::string& file, const AutoplaySettings& settings = {});

// Plays the files in order and writes one line per file, "<file>: won" or "<file>: lost: <why>",
// then the simulated-time line (SimulatedTimeLine) and "N won, M lost". Returns M, the number of
// files not won.
int AutoplayLevels(const std::vector<std::string>& files, std::ostream& out, const AutoplaySettings& settings = {});

}  // namespace woffin
