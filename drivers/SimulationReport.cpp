#include "drivers/SimulationReport.h"

#include <cstdio>

namespace woffin {

namespace {
// Taken during static initialisation, the earliest moment the process runs code of its own.
const SimulationStopwatch::Clock::time_point kProcessStart = SimulationStopwatch::Clock::now();
}  // namespace

SimulationStopwatch::Clock::time_point SimulationStopwatch::ProcessStart() { return kProcessStart; }

std::string SimulatedTimeLine(double gameSeconds, double wallSeconds) {
  char line[96];
  std::snprintf(line, sizeof line, "simulated %.2f s of game time in %.4f s", gameSeconds, wallSeconds);
  return line;
}

}  // namespace woffin
