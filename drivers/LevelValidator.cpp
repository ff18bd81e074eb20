/*
 * Judges a level file by collecting problems instead of stopping at the first; only a document
 * that cannot be read ends the work early. Layout and timing are checked before the hints are
 * played, and a win by the hints opens the later steps: the gap to obstacles, the straight-line
 * attempt and the difficulty. Each step reports by appending to one list, and the verdict is ok
 * when that list ends empty.
 */
#include "drivers/LevelValidator.h"

#include <cmath>
#include <cstdio>

#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelLayout.h"
#include "drivers/LevelAutoplay.h"

namespace woffin {

namespace {
std::string Hundredths(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Rounds to hundredths, then %g drops trailing zeros: 2.346 gives "2.35 s" and 6.0 gives "6 s".
std::string Seconds(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g s", std::round(v * 100) / 100);
  return text;
}

// The timing rules: a line whose moment matters shows it, in a window a person can hit.
void CheckTiming(const LevelVerdict& verdict, const LevelDocument& level, std::vector<std::string>& problems) {
  const std::string& file = verdict.file;
  const TimingWindow& window = verdict.timing;
  if (window.loop <= 0) {
    for (const GuidePiece& guide : level.All<GuidePiece>())
      if (guide.release) problems.push_back(file + ": hints: a release moment on a level without cars or swarms");
    return;
  }
  // When every moment wins, a release cannot miss, so one that is given is not judged.
  if (window.Share() >= 1) return;
  const std::optional<double> middle = window.MiddleOfLongest();
  const std::string suggestion =
      middle ? " (the middle of its longest window, " + Seconds(window.StretchAround(*middle)) + ", is " + Seconds(*middle) + ")"
             : " (no moment of the loop wins)";
  const std::string share = std::to_string(static_cast<int>(std::lround(window.Share() * 100))) + " %";
  if (!verdict.release) {
    problems.push_back(file + ": hints: the moment of letting go matters (" + share + " of the traffic's " +
                       Seconds(window.loop) + " loop wins) but the last guide gives no release" + suggestion);
    return;
  }
  // The stretch is 0 when letting go at the release loses, so a losing release is reported here as
  // a window of 0 s. The edge is judged only once the window is long enough: in one of exactly 1
  // s, the release must lie between 0.4 and 0.6 s from its start.
  const double stretch = window.StretchAround(*verdict.release);
  if (stretch < kLeastTimingWindow) {
    problems.push_back(file + ": hints: letting go at " + Seconds(*verdict.release) + " wins in a window of " + Seconds(stretch) +
                       " of each " + Seconds(window.loop) + " loop, below " + Seconds(kLeastTimingWindow) + suggestion);
  } else if (window.EdgeDistance(*verdict.release) < kReleaseInside) {
    problems.push_back(file + ": hints: the release " + Seconds(*verdict.release) + " lies " +
                       Seconds(window.EdgeDistance(*verdict.release)) + " from the edge of its window (keep " +
                       Seconds(kReleaseInside) + ")" + suggestion);
  }
}

}  // namespace

std::string LevelVerdict::DescribeTiming() const {
  if (timing.loop <= 0) return "no traffic";
  if (timing.Share() >= 1) return "any moment of its " + Seconds(timing.loop) + " loop";
  // Without a release, the middle of the longest window stands in; when no moment wins, both the
  // moment and its stretch read 0 s.
  const double at = release ? *release : timing.MiddleOfLongest().value_or(0);
  return Seconds(timing.StretchAround(at)) + " of its " + Seconds(timing.loop) + " loop around " + Seconds(at) + " (" +
         std::to_string(static_cast<int>(std::lround(timing.Share() * 100))) + " % of the loop wins)";
}

LevelVerdict ValidateLevel(const std::string& file, int normalNumber) {
  LevelVerdict verdict;
  verdict.file = file;
  const LevelDocumentResult read = ReadLevelDocument(file);
  if (!read) {
    for (const std::string& problem : read.problems) verdict.problems.push_back(file + ": " + problem);
    return verdict;
  }
  for (const std::string& problem : CheckLevelLayout(*read.document)) verdict.problems.push_back(file + ": " + problem);
  const std::vector<GuidePiece> guides = read.document->All<GuidePiece>();
  // Must be set before CheckTiming, which takes an empty release to mean that the last guide gives
  // none.
  if (!guides.empty() && guides.back().release) verdict.release = *guides.back().release;
  verdict.timing = MeasureTimingWindow(file, kMissMargin);
  CheckTiming(verdict, *read.document, verdict.problems);

  const LevelPlayOutcome outcome = PlayLevelByHints(file);
  if (!outcome.won) {
    verdict.problems.push_back(file + ": hints: " + outcome.detail);
  } else {
    if (outcome.nearestHazard < kMissMargin)
      verdict.problems.push_back(file + ": hints: the walk passes " + outcome.nearestHazardName + " " +
                                 Hundredths(std::max(0.0f, outcome.nearestHazard)) + " units away, which looks like a touch (a miss keeps " +
                                 Hundredths(kMissMargin) + ")");
    // Bonus levels and files outside the catalogue come with number 0 and so skip this; level 5
    // skips it too, level 6 does not.
    if (normalNumber >= kFirstLevelNeedingBends) {
      const LevelPlayOutcome straight = PlayLevelByStraightLines(file);
      if (straight.won)
        verdict.problems.push_back(file + ": too easy: level " + std::to_string(normalNumber) + " is " + straight.detail +
                                   " (from level " + std::to_string(kFirstLevelNeedingBends) +
                                   " on, a level must need a bend)");
    }
    // The tighter of the two gaps counts; it is infinity when the walk met neither obstacle nor
    // other dog.
    verdict.difficulty = MeasureDifficulty(*read.document, std::min(outcome.nearestHazard, outcome.nearestDog));
  }
  verdict.ok = verdict.problems.empty();
  return verdict;
}

}  // namespace woffin
