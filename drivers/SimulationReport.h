#pragma once
// The line a headless run prints before its summary, so that its speed against real time can be
// read off: "simulated G s of game time in W s", G from the engines' clocks and W the wall time
// the run took. Every headless mode that simulates play (autoplay, campaign) prints it the same.

#include <chrono>
#include <string>

namespace woffin {

class SimulationStopwatch {
 public:
  using Clock = std::chrono::steady_clock;
  // Started now.
  SimulationStopwatch() : start_(Clock::now()) {}
  explicit SimulationStopwatch(Clock::time_point start) : start_(start) {}
  // When the process began running its own code (static initialisation, before main): a
  // stopwatch started then has the whole run, start-up included, on it.
  static Clock::time_point ProcessStart();

  double wallSeconds() const { return std::chrono::duration<double>(Clock::now() - start_).count(); }

 private:
  Clock::time_point start_;
};

// "simulated 83.52 s of game time in 0.0161 s"
std::string SimulatedTimeLine(double gameSeconds, double wallSeconds);

}  // namespace woffin
