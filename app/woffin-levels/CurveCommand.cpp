// woffin-levels curve: for every level of the catalogue, normal list then bonus list, one line:
// the difficulty figure (level_file/LevelDifficulty.h), the simple lines that win it
// (drivers/LevelAutoplay.h, CountSimpleWins), its timing window, the play figure that joins the
// three (PlayFigure), a bar, and for a normal level what it adds to the levels before it
// (level_file/LevelIdeas.h). Then how the normal levels rise: the mean of each figure over each
// fifth of the list and the rank correlation of the play figure with place (1 rises strictly, 0
// not at all), and the catalogue's order rules.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "Commands.h"
#include "drivers/LevelAutoplay.h"
#include "level_file/LevelCatalogue.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelIdeas.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/log/Log.h"
#include "drivers/LevelValidator.h"

namespace woffin::levels {

namespace {

// Ranks from 1, ties sharing their mean rank.
std::vector<double> Ranks(const std::vector<double>& values) {
  std::vector<std::size_t> order(values.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
  std::vector<double> ranks(values.size());
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    while (j + 1 < order.size() && values[order[j + 1]] == values[order[i]]) ++j;
    for (std::size_t k = i; k <= j; ++k) ranks[order[k]] = (static_cast<double>(i + j) / 2) + 1;
    i = j + 1;
  }
  return ranks;
}

double Correlation(const std::vector<double>& a, const std::vector<double>& b) {
  const double n = static_cast<double>(a.size());
  const double ma = std::accumulate(a.begin(), a.end(), 0.0) / n, mb = std::accumulate(b.begin(), b.end(), 0.0) / n;
  double sab = 0, saa = 0, sbb = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    sab += (a[i] - ma) * (b[i] - mb);
    saa += (a[i] - ma) * (a[i] - ma);
    sbb += (b[i] - mb) * (b[i] - mb);
  }
  return saa > 0 && sbb > 0 ? sab / std::sqrt(saa * sbb) : 0;
}

// The play figure: the difficulty figure, plus up to 3 as fewer of the simple lines a person
// tries first win, plus up to 3 as less of the traffic's loop lets the hints win.
double PlayFigure(double difficulty, double simpleShare, double windowShare) {
  return difficulty + 3 * (1 - simpleShare) + 3 * (1 - windowShare);
}

struct Measures {
  std::vector<double> figure, simple, window, play;
};

// Prints the list's lines; returns the measures (NaN for a level that fails).
Measures PrintList(const char* title, const std::vector<std::string>& files, const std::vector<LevelNovelty>& novelties,
                   int& failed) {
  std::printf("%s\n  %3s  %-17s %6s %9s %7s %6s\n", title, "", "file", "figure", "simple", "window", "play");
  Measures m;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const LevelVerdict verdict = ValidateLevel(files[i], 0);
    const std::string name = std::filesystem::path(files[i]).filename().string();
    if (!verdict.difficulty) {
      std::printf("  %3zu  %-17s      -  not won by its hints\n", i + 1, name.c_str());
      for (auto* list : {&m.figure, &m.simple, &m.window, &m.play}) list->push_back(std::nan(""));
      ++failed;
      continue;
    }
    const SimpleStrategies simple = CountSimpleWins(files[i]);
    const double score = verdict.difficulty->score;
    const double window = verdict.timing.Share();
    const double play = PlayFigure(score, simple.Share(), window);
    const std::string adds = i < novelties.size() ? novelties[i].Describe() : std::string();
    std::printf("  %3zu  %-17s %6.1f %4d/%-4d %6.0f%% %6.1f  %-24s %s\n", i + 1, name.c_str(), score, simple.won, simple.tried,
                window * 100, play, std::string(static_cast<std::size_t>(std::lround(play)), '#').c_str(), adds.c_str());
    m.figure.push_back(score);
    m.simple.push_back(simple.Share());
    m.window.push_back(window);
    m.play.push_back(play);
  }
  return m;
}

// The mean of each fifth of the values that are numbers.
void PrintFifths(const char* label, const std::vector<double>& values, double scale) {
  std::vector<double> known;
  for (double v : values)
    if (!std::isnan(v)) known.push_back(v * scale);
  std::printf("  %-34s", label);
  for (int part = 0; part < 5; ++part) {
    const std::size_t from = known.size() * static_cast<std::size_t>(part) / 5;
    const std::size_t to = known.size() * static_cast<std::size_t>(part + 1) / 5;
    if (to <= from) continue;
    std::printf(" %6.1f", std::accumulate(known.begin() + static_cast<long>(from), known.begin() + static_cast<long>(to), 0.0) /
                              static_cast<double>(to - from));
  }
  std::printf("\n");
}

}  // namespace

int Curve(const Arguments& args) {
  if (!args.empty()) {
    std::fputs("woffin-levels curve: takes no arguments (it reads the catalogue)\n", stderr);
    return 2;
  }
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  if (!catalogue) {
    std::printf("%s\n", error.c_str());
    return 1;
  }
  Log::SetMinimumLevel(LogLevel::Warning);
  int failed = 0;
  std::vector<LevelDocument> documents;
  for (const std::string& file : catalogue->normal)
    if (LevelDocumentResult read = ReadLevelDocument(file); read.document) documents.push_back(std::move(*read.document));
  const std::vector<LevelNovelty> novelties = documents.size() == catalogue->normal.size() ? Novelties(documents)
                                                                                           : std::vector<LevelNovelty>{};
  const Measures normal = PrintList("normal", catalogue->normal, novelties, failed);
  PrintList("bonus", catalogue->bonus, {}, failed);

  std::printf("normal levels by fifths (means):\n");
  PrintFifths("difficulty figure", normal.figure, 1);
  PrintFifths("simple lines that win (%)", normal.simple, 100);
  PrintFifths("timing window (% of the loop)", normal.window, 100);
  PrintFifths("play figure", normal.play, 1);
  std::vector<double> places, plays;
  for (std::size_t i = 0; i < normal.play.size(); ++i)
    if (!std::isnan(normal.play[i])) {
      places.push_back(static_cast<double>(i));
      plays.push_back(normal.play[i]);
    }
  if (plays.size() >= 2) {
    std::printf("rank correlation of the play figure with place: %.2f\n", Correlation(Ranks(places), Ranks(plays)));
    std::vector<double> sorted = plays;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const auto rank = std::find(sorted.begin(), sorted.end(), plays.back()) - sorted.begin() + 1;
    std::printf("the last level's play figure ranks %ld of %zu\n", static_cast<long>(rank), plays.size());
  }
  if (documents.size() == catalogue->normal.size())
    for (const std::string& problem : CheckCatalogueOrder(documents)) {
      std::printf("order: %s\n", problem.c_str());
      ++failed;
    }
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

}  // namespace woffin::levels
