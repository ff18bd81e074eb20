// woffin-levels curve: the difficulty figure (level_file/LevelDifficulty.h) of every level of
// the catalogue, normal list then bonus list, one line each with a bar, then how the normal
// levels rise: the mean figure of each fifth of the list and the rank correlation of figure
// with place (1 rises strictly, 0 not at all).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numeric>

#include "Commands.h"
#include "level_file/LevelCatalogue.h"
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

// Prints the list's lines; returns the figures (NaN for a level that fails).
std::vector<double> PrintList(const char* title, const std::vector<std::string>& files, int& failed) {
  std::printf("%s\n", title);
  std::vector<double> figures;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const LevelVerdict verdict = ValidateLevel(files[i], 0);
    const std::string name = std::filesystem::path(files[i]).filename().string();
    if (!verdict.difficulty) {
      std::printf("  %3zu  %-18s    -  not won by its hints\n", i + 1, name.c_str());
      figures.push_back(std::nan(""));
      ++failed;
      continue;
    }
    const float score = verdict.difficulty->score;
    std::printf("  %3zu  %-18s %5.1f  %s\n", i + 1, name.c_str(), static_cast<double>(score),
                std::string(static_cast<std::size_t>(std::lround(score * 2)), '#').c_str());
    figures.push_back(score);
  }
  return figures;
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
  const std::vector<double> normal = PrintList("normal", catalogue->normal, failed);
  PrintList("bonus", catalogue->bonus, failed);

  std::vector<double> places, figures;
  for (std::size_t i = 0; i < normal.size(); ++i)
    if (!std::isnan(normal[i])) {
      places.push_back(static_cast<double>(i));
      figures.push_back(normal[i]);
    }
  if (figures.size() >= 2) {
    std::printf("normal levels by fifths (mean figure):");
    for (int part = 0; part < 5; ++part) {
      const std::size_t from = figures.size() * static_cast<std::size_t>(part) / 5;
      const std::size_t to = figures.size() * static_cast<std::size_t>(part + 1) / 5;
      if (to <= from) continue;
      const double mean = std::accumulate(figures.begin() + static_cast<long>(from), figures.begin() + static_cast<long>(to), 0.0) /
                          static_cast<double>(to - from);
      std::printf(" %.1f", mean);
    }
    std::printf("\nrank correlation of figure with place: %.2f\n", Correlation(Ranks(places), Ranks(figures)));
  }
  std::fflush(stdout);
  return failed == 0 ? 0 : 1;
}

}  // namespace woffin::levels
