/*
 * Turns each level's pieces into a list of named ideas, then walks the normal levels in order to
 * find which ideas and combinations are new at each one. CheckCatalogueOrder compares those
 * novelties and the level count with the catalogue's rules and returns one message per breach, so
 * an empty result means the order holds. Levels are numbered from 1 in the messages while the
 * vectors count from 0, hence the "number - 1" at each lookup. The ideas must keep their fixed
 * order, because their joined text is the key that tells two combinations apart.
 */
#include "level_file/LevelIdeas.h"

#include <algorithm>
#include <set>

#include "level_file/LevelDifficulty.h"

namespace woffin {

std::vector<std::string> LevelIdeas(const LevelDocument& level) {
  std::vector<std::string> ideas;
  // The count is part of the name, so "2 dogs" and "3 dogs" are separate ideas and each can be new
  // once; a single dog adds none.
  const std::size_t dogs = level.All<UnitPiece>().size();
  if (dogs > 1) ideas.push_back(std::to_string(dogs) + " dogs");
  if (MeasureDifficulty(level).crossings > 0) ideas.push_back("crossing lines");
  const std::vector<ToiletPiece> homes = level.All<ToiletPiece>();
  if (std::any_of(homes.begin(), homes.end(), [](const ToiletPiece& h) { return h.gender == ToiletGender::Universal; }))
    ideas.push_back("home for both");
  const std::vector<BarrierPiece> barriers = level.All<BarrierPiece>();
  if (std::any_of(barriers.begin(), barriers.end(), [](const BarrierPiece& b) { return b.look == BarrierLook::wall; }))
    ideas.push_back("wall");
  if (std::any_of(barriers.begin(), barriers.end(), [](const BarrierPiece& b) { return b.look == BarrierLook::hedge; }))
    ideas.push_back("hedge");
  if (!level.All<RockPiece>().empty()) ideas.push_back("rock");
  if (!level.All<CoinBlockPiece>().empty()) ideas.push_back("coins");
  const std::size_t gates = level.All<GatesPiece>().size();
  if (gates > 0) ideas.push_back("gate");
  // A level with two gates holds both names, so if no gate came before it, it introduces two ideas
  // at once.
  if (gates > 1) ideas.push_back("two gates");
  if (!level.All<WallPiece>().empty()) ideas.push_back("spikes");
  if (!level.All<BeePiece>().empty()) ideas.push_back("bees");
  if (!level.All<EnemyPiece>().empty()) ideas.push_back("boar");
  if (!level.All<CarPiece>().empty()) ideas.push_back("car");
  const std::vector<GuidePiece> guides = level.All<GuidePiece>();
  if (std::any_of(guides.begin(), guides.end(), [](const GuidePiece& g) { return g.release.has_value(); }))
    ideas.push_back("timing");
  return ideas;
}

// Zero is a multiple of 9 as well, so the test for a positive number is what keeps it out.
bool BonusCanStandIn(int levelNumber) { return levelNumber > 0 && levelNumber % CatalogueRules::kBonusRhythm == 0; }

std::string LevelNovelty::Describe() const {
  std::string out;
  for (const std::string& idea : newIdeas) out += (out.empty() ? "teaches " : ", ") + idea;
  // A level with a new idea has a new combination too, since its joined text holds a name not seen
  // before; the ideas are then the only thing told.
  if (newCombination && newIdeas.empty()) out = "new combination: " + combination;
  return out;
}

std::vector<LevelNovelty> Novelties(const std::vector<LevelDocument>& normal) {
  std::vector<LevelNovelty> out;
  std::set<std::string> seenIdeas, seenCombinations;
  for (const LevelDocument& level : normal) {
    LevelNovelty novelty;
    for (const std::string& idea : LevelIdeas(level)) {
      novelty.combination += (novelty.combination.empty() ? "" : " + ") + idea;
      // insert tells through "second" whether the idea was absent, so one call both tests and
      // remembers it.
      if (seenIdeas.insert(idea).second) novelty.newIdeas.push_back(idea);
    }
    // The first level without ideas counts as a new combination under this name, and later ones do
    // not.
    if (novelty.combination.empty()) novelty.combination = "one dog";
    novelty.newCombination = seenCombinations.insert(novelty.combination).second;
    out.push_back(std::move(novelty));
  }
  return out;
}

std::vector<std::string> CheckCatalogueOrder(const std::vector<LevelDocument>& normal) {
  namespace Rules = CatalogueRules;
  std::vector<std::string> problems;
  const int count = static_cast<int>(normal.size());
  if (count < Rules::kLeastNormalLevels)
    problems.push_back("the catalogue has " + std::to_string(count) + " normal levels, fewer than " +
                       std::to_string(Rules::kLeastNormalLevels));
  // With 64 levels, 65 % 9 is 2 and the rule holds; with 71, 72 % 9 is 0 and it is broken.
  if ((count + 1) % Rules::kBonusRhythm == 0)
    problems.push_back("the catalogue has " + std::to_string(count) + " normal levels: with " + std::to_string(count) +
                       " + 1 a multiple of " + std::to_string(Rules::kBonusRhythm) +
                       ", a player past the last level is offered the bonus after every win");
  const std::vector<LevelNovelty> novelties = Novelties(normal);
  for (int number = 1; number <= count; ++number) {
    const LevelNovelty& novelty = novelties[static_cast<std::size_t>(number - 1)];
    if (BonusCanStandIn(number) && !novelty.newIdeas.empty())
      problems.push_back("level " + std::to_string(number) + " (" + normal[static_cast<std::size_t>(number - 1)].name +
                         ") " + novelty.Describe() + ", but the bonus level can stand in for it");
  }
  // Stretches run 13-22, 23-32 and so on, the last one cut at the count: with 64 levels it is
  // 63-64, and those two alone must bring something new.
  for (int from = Rules::kFirstStretch; from <= count; from += Rules::kStretch) {
    const int to = std::min(count, from + Rules::kStretch - 1);
    bool fresh = false;
    for (int number = from; number <= to; ++number) fresh = fresh || novelties[static_cast<std::size_t>(number - 1)].newCombination;
    if (!fresh)
      problems.push_back("levels " + std::to_string(from) + "-" + std::to_string(to) +
                         " bring no combination of ideas that earlier levels did not have");
  }
  // The count is tested first because back() on an empty vector is undefined.
  if (count > 0 && static_cast<int>(normal.back().All<UnitPiece>().size()) != Rules::kLastLevelDogs)
    problems.push_back("the last level (" + normal.back().name + ") has " +
                       std::to_string(normal.back().All<UnitPiece>().size()) + " dogs, not " +
                       std::to_string(Rules::kLastLevelDogs));
  return problems;
}

}  // namespace woffin
