// The rules the catalogue's order keeps (level_file/LevelIdeas.h), on small made-up catalogues:
// how many levels, no new idea where the bonus can stand in, a new combination in every ten
// from 13, four dogs last; and the shipped catalogue keeps them.

#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_file/LevelCatalogue.h"
#include "level_file/LevelDocumentReader.h"
#include "level_file/LevelIdeas.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// One dog and, for each bit of `ideas`, one of six pieces: a wall, a hedge, a rock, a coin block,
// spikes, a swarm. Level 1 holds all six, so later levels add no idea, only combinations.
LevelDocument Level(int ideas, int dogs = 1) {
  LevelDocument level;
  level.name = "ideas " + std::to_string(ideas);
  for (int d = 0; d < dogs; ++d) level.pieces.push_back(UnitPiece{Gender::Male, {-3.0f + 2.0f * static_cast<float>(d), -6}});
  const std::vector<LevelPiece> pieces{BarrierPiece{{0, 0}, {2, 0.6f}, 0, BarrierLook::wall},
                                       BarrierPiece{{0, 2}, {2, 0.6f}, 0, BarrierLook::hedge},
                                       RockPiece{{3, 0}, 1.2f},
                                       CoinBlockPiece{{-3, 0}},
                                       WallPiece{{0, -2}, {2, 0.6f}, 0},
                                       BeePiece{{-3, 3}, {3, 3}, 2}};
  for (std::size_t bit = 0; bit < pieces.size(); ++bit)
    if (ideas & (1 << bit)) level.pieces.push_back(pieces[bit]);
  return level;
}

// `count` levels: level 1 with every idea, each later one a combination of its own (while there
// are any), the last with four dogs; then `change` edits the list.
std::vector<LevelDocument> Catalogue(int count, const std::function<void(std::vector<LevelDocument>&)>& change = {}) {
  std::vector<LevelDocument> levels{Level(63)};
  for (int number = 2; number < count; ++number) levels.push_back(Level(number % 63));
  levels.push_back(Level(63, 4));
  if (change) change(levels);
  return levels;
}

struct OrderCase {
  const char* label;
  std::vector<LevelDocument> levels;
  std::vector<std::string> problems;  // each a part of one problem, in order
};

void PrintTo(const OrderCase& c, std::ostream* os) { *os << c.label; }

class CatalogueOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(CatalogueOrderTest, NamesEveryRuleTheOrderBreaks) {
  const std::vector<std::string> problems = CheckCatalogueOrder(GetParam().levels);
  ASSERT_EQ(problems.size(), GetParam().problems.size()) << ::testing::PrintToString(problems);
  for (std::size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], HasSubstr(GetParam().problems[i]));
}

const LevelPiece kCar = CarPiece{{-7.5f, 0}, {7.5f, 0}, 3};

INSTANTIATE_TEST_SUITE_P(
    Orders, CatalogueOrderTest,
    ::testing::Values(
        OrderCase{"sound", Catalogue(64), {}},
        OrderCase{"sixty_six", Catalogue(66), {}},
        OrderCase{"sixty_two", Catalogue(62),
                  {"has 62 normal levels, fewer than 64", "with 62 + 1 a multiple of 9, a player past the last level"}},
        OrderCase{"seventy_one", Catalogue(71), {"with 71 + 1 a multiple of 9"}},
        OrderCase{"a_car_taught_where_the_bonus_stands_in",
                  Catalogue(64, [](auto& levels) { levels[8].pieces.push_back(kCar); }),
                  {"level 9 (ideas 9) teaches car, but the bonus level can stand in for it"}},
        OrderCase{"a_car_taught_the_level_after", Catalogue(64, [](auto& levels) { levels[9].pieces.push_back(kCar); }), {}},
        OrderCase{"a_car_taught_on_level_63",
                  Catalogue(64, [](auto& levels) { levels[62].pieces.push_back(kCar); }),
                  {"level 63 (ideas 0) teaches car"}},
        OrderCase{"a_stretch_of_old_combinations",
                  Catalogue(64, [](auto& levels) {
                    for (int number = 13; number <= 22; ++number) levels[static_cast<std::size_t>(number - 1)] = Level(2);
                  }),
                  {"levels 13-22 bring no combination"}},
        OrderCase{"one_dog_last", Catalogue(64, [](auto& levels) { levels.back() = Level(5); }),
                  {"the last level (ideas 5) has 1 dogs, not 4"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LevelIdeasTest, NamesWhatALevelAsksAndWhatItAdds) {
  LevelDocument level = Level(1 | 16, 2);
  level.pieces.push_back(ToiletPiece{ToiletGender::Universal, ToiletType::Toilet, {0, 3.5f}});
  level.pieces.push_back(GatesPiece{ColorType::red, {0, 1}, {3, 0.6f}, 0, {2, -2}});
  level.pieces.push_back(GuidePiece{ColorType::red, {{-3, -6}, {0, 3.5f}}, 1.5f});
  EXPECT_THAT(LevelIdeas(level), ElementsAre("2 dogs", "home for both", "wall", "gate", "spikes", "timing"));
  const std::vector<LevelNovelty> novelties = Novelties({Level(1), level, Level(1 | 16), Level(1 | 16)});
  EXPECT_EQ(novelties[1].Describe(), "teaches 2 dogs, home for both, gate, spikes, timing");
  EXPECT_EQ(novelties[2].Describe(), "new combination: wall + spikes");
  EXPECT_EQ(novelties[3].Describe(), "");
}

TEST(ShippedCatalogueOrderTest, TheShippedCatalogueKeepsEveryRuleOfItsOrder) {
  std::string error;
  const auto catalogue = ReadLevelCatalogue(CataloguePath(AssetsDirectory()), error);
  ASSERT_TRUE(catalogue) << error;
  std::vector<LevelDocument> levels;
  for (const std::string& file : catalogue->normal) {
    LevelDocumentResult read = ReadLevelDocument(file);
    ASSERT_TRUE(read.document) << file;
    levels.push_back(std::move(*read.document));
  }
  EXPECT_THAT(CheckCatalogueOrder(levels), IsEmpty());
}

}  // namespace
}  // namespace woffin::testing
