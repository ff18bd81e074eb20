// woffin-levels validate [FILES...]: checks each level file (every level of the catalogue,
// normal then bonus, when none is given) with the level validator (drivers/LevelValidator.h) and
// prints, per file, its difficulty or every problem. Exits with 1 when any file fails.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "Commands.h"
#include "level_file/LevelCatalogue.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelIdeas.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/log/Log.h"
#include "drivers/LevelValidator.h"

namespace woffin::levels {

int NormalNumber(const std::optional<LevelCatalogue>& catalogue, const std::string& file) {
  if (!catalogue) return 0;
  const std::string name = std::filesystem::path(file).filename().string();
  for (std::size_t i = 0; i < catalogue->normal.size(); ++i)
    if (std::filesystem::path(catalogue->normal[i]).filename().string() == name) return static_cast<int>(i) + 1;
  return 0;
}

int Validate(const Arguments& args) {
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::string> files = args;
  std::string error;
  const std::optional<LevelCatalogue> catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  if (files.empty()) {
    if (!catalogue) {
      std::printf("%s\n", error.c_str());
      return 1;
    }
    files = catalogue->All();
  }
  // The game's own diagnostics would interleave with the report; keep warnings and errors.
  Log::SetMinimumLevel(LogLevel::Warning);
  int refused = 0;
  for (const std::string& file : files) {
    const LevelVerdict verdict = ValidateLevel(file, NormalNumber(catalogue, file));
    if (verdict.ok) {
      std::printf("%s: won, timing window %s, difficulty %s\n", file.c_str(), verdict.DescribeTiming().c_str(),
                  verdict.difficulty->Describe().c_str());
    } else {
      for (const std::string& problem : verdict.problems) std::printf("%s\n", problem.c_str());
      if (verdict.difficulty)
        std::printf("%s: refused, though won by its hints, timing window %s, difficulty %s\n", file.c_str(),
                    verdict.DescribeTiming().c_str(), verdict.difficulty->Describe().c_str());
      ++refused;
    }
  }
  // The whole catalogue also keeps the rules of its order.
  int orderProblems = 0;
  if (args.empty()) {
    std::vector<LevelDocument> documents;
    for (const std::string& file : catalogue->normal)
      if (LevelDocumentResult read = ReadLevelDocument(file); read.document) documents.push_back(std::move(*read.document));
    if (documents.size() == catalogue->normal.size())
      for (const std::string& problem : CheckCatalogueOrder(documents)) {
        std::printf("%s: order: %s\n", catalogue->path.c_str(), problem.c_str());
        ++orderProblems;
      }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%zu levels: %zu valid, %d refused (%.1f s)\n", files.size(), files.size() - static_cast<std::size_t>(refused),
              refused, seconds);
  std::fflush(stdout);
  if (orderProblems > 0) std::printf("the catalogue's order breaks %d rule(s)\n", orderProblems);
  return refused == 0 && orderProblems == 0 ? 0 : 1;
}

}  // namespace woffin::levels
