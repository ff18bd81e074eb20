#include "drivers/LevelValidator.h"

#include <cmath>
#include <cstdio>

#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelLayout.h"
#include "drivers/LevelAutoplay.h"

namespace woffin {

namespace {
std::string Hundredths(float v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
  return text;
}
}  // namespace

LevelVerdict ValidateLevel(const std::string& file, int normalNumber) {
  LevelVerdict verdict;
  verdict.file = file;
  const LevelDocumentResult read = ReadLevelDocument(file);
  if (!read) {
    for (const std::string& problem : read.problems) verdict.problems.push_back(file + ": " + problem);
    return verdict;
  }
  for (const std::string& problem : CheckLevelLayout(*read.document)) verdict.problems.push_back(file + ": " + problem);

  const LevelPlayOutcome outcome = PlayLevelByHints(file);
  if (!outcome.won) {
    verdict.problems.push_back(file + ": hints: " + outcome.detail);
  } else {
    if (outcome.nearestHazard < kMissMargin)
      verdict.problems.push_back(file + ": hints: the walk passes " + outcome.nearestHazardName + " " +
                                 Hundredths(std::max(0.0f, outcome.nearestHazard)) + " units away, which looks like a touch (a miss keeps " +
                                 Hundredths(kMissMargin) + ")");
    if (normalNumber >= kFirstLevelNeedingBends) {
      const LevelPlayOutcome straight = PlayLevelByStraightLines(file);
      if (straight.won)
        verdict.problems.push_back(file + ": too easy: level " + std::to_string(normalNumber) + " is " + straight.detail +
                                   " (from level " + std::to_string(kFirstLevelNeedingBends) +
                                   " on, a level must need a bend)");
    }
    verdict.difficulty = MeasureDifficulty(*read.document, std::min(outcome.nearestHazard, outcome.nearestDog));
  }
  verdict.ok = verdict.problems.empty();
  return verdict;
}

}  // namespace woffin
