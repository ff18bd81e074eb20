// Layout checks without the engine: pieces inside the play area, no overlaps, cars from beyond
// the field; and the difficulty figure's parts counted from the document.

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level_file/LevelDifficulty.h"
#include "level_file/LevelLayout.h"

namespace woffin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A dog low and a home high, both well inside the area, then `extra`.
LevelDocument With(std::vector<LevelPiece> extra) {
  LevelDocument level;
  // These two take objects[0] and objects[1]; the extra pieces follow in their given order, so the
  // first of them is objects[2] in the messages.
  level.pieces = {UnitPiece{Gender::Male, {0, -6}}, ToiletPiece{ToiletGender::Male, ToiletType::Toilet, {0, 3.5f}}};
  level.pieces.insert(level.pieces.end(), extra.begin(), extra.end());
  return level;
}

struct LayoutCase {
  std::string label;
  std::vector<LevelPiece> pieces;
  std::string problem;  // empty: the layout is sound
};

// Without this GoogleTest would print the case's raw bytes or its fields instead of the short
// label.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class LayoutTest : public ::testing::TestWithParam<LayoutCase> {};

// A faulty case must produce exactly one problem, so its pieces may break one rule and no other.
// The count is asserted before the first entry is read, as the list could be empty.
TEST_P(LayoutTest, FindsWhatIsWrongAndNamesThePiece) {
  const std::vector<std::string> problems = CheckLevelLayout(With(GetParam().pieces));
  if (GetParam().problem.empty()) {
    EXPECT_THAT(problems, IsEmpty());
  } else {
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_THAT(problems[0], HasSubstr(GetParam().problem));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, LayoutTest,
    ::testing::Values(
        LayoutCase{"sound", {RockPiece{{2, 0}, 1.2f}}, ""},
        LayoutCase{"home_under_the_overlay",
                   {ToiletPiece{ToiletGender::Female, ToiletType::Cabine, {3, 5}}},
                   "objects[2].ToiletEditor: leaves the play area (top at y 7.10 > 6.40 (the overlay's band))"},
        LayoutCase{"dog_over_the_banner", {UnitPiece{Gender::Female, {3, -7.5f}}}, "objects[2].Unit: leaves the play area (bottom at y -8.00 < -7.80 (the banner's band))"},
        LayoutCase{"coin_block_at_the_edge", {CoinBlockPiece{{4.9f, 0}}}, "objects[2].CoinBlock: leaves the play area (right edge at x 5.30 > 5.00)"},
        LayoutCase{"rotated_barrier_reaching_out", {BarrierPiece{{4, 0}, {3, 0.5f}, 90}}, ""},
        LayoutCase{"rotated_barrier_too_long", {BarrierPiece{{3, 4}, {6, 0.5f}, 90}}, "objects[2].Barrier: leaves the play area (top at y 7.00"},
        LayoutCase{"bees_flying_out", {BeePiece{{-4, 0}, {5, 0}, 2}}, "objects[2].Bee: leaves the play area (right edge at x 5.55"},
        LayoutCase{"hint_into_the_overlay", {GuidePiece{ColorType::red, {{0, -6}, {0, 6.6f}}, std::nullopt}}, "objects[2].Guide.points[1]: (0.00, 6.60) takes the dog out of the play area"},
        LayoutCase{"hint_along_the_edge", {GuidePiece{ColorType::red, {{0, -6}, {4.95f, 0}, {0, 3.5f}}, std::nullopt}}, "objects[2].Guide.points[1]: (4.95, 0.00) takes the dog out"},
        LayoutCase{"hint_near_the_edge", {GuidePiece{ColorType::red, {{0, -6}, {4.6f, 0}, {0, 3.5f}}, std::nullopt}}, ""},
        LayoutCase{"car_from_off_screen", {CarPiece{{-7, 0}, {7, 0}, 3}}, ""},
        LayoutCase{"car_starting_in_view", {CarPiece{{-2.5f, 0}, {7, 0}, 3}}, "objects[2].Car.position: (-2.50, 0.00) is in view"},
        LayoutCase{"car_ending_in_view", {CarPiece{{0, -11}, {0, 9}, 3}}, "objects[2].Car.end: (0.00, 9.00) is in view"},
        LayoutCase{"rock_on_a_trap", {RockPiece{{2, 0}, 1.2f}, WallPiece{{2.5f, 0}, {2, 0.6f}, 0}},
                   "objects[2].Rock: overlaps objects[3].Wall by"},
        LayoutCase{"rock_on_the_dog", {RockPiece{{0.5f, -5.5f}, 1.2f}}, "objects[0].Unit: overlaps objects[2].Rock by"},
        LayoutCase{"gate_between_barriers", {BarrierPiece{{-3.45f, 0}, {3.9f, 0.6f}}, GatesPiece{ColorType::blue, {0, 0}, {3, 0.6f}, 0, {3, -3}}, BarrierPiece{{3.45f, 0}, {3.9f, 0.6f}}}, ""},
        // A gap narrower than a dog lets a line through where the way looks shut; a gap a dog
        // wide, or one a third barrier fills, does not.
        LayoutCase{"wall_short_of_the_edge", {BarrierPiece{{0.2f, 0}, {10.4f, 0.6f}}}, "objects[2].Barrier: leaves a gap of 0.40 units to the left edge"},
        LayoutCase{"wall_a_dog_short_of_the_edge", {BarrierPiece{{-0.5f, 0}, {9.8f, 0.6f}}}, ""},
        LayoutCase{"narrow_gap_between_walls", {BarrierPiece{{-2.85f, 0}, {5.1f, 0.6f}}, BarrierPiece{{2.8f, 0}, {5.2f, 0.6f}}}, "objects[2].Barrier: leaves a gap of 0.50 units to objects[3].Barrier"},
        LayoutCase{"gap_filled_by_a_hedge", {BarrierPiece{{-2.85f, 0}, {5.1f, 0.6f}}, BarrierPiece{{2.8f, 0}, {5.2f, 0.6f}}, BarrierPiece{{-0.05f, -1}, {0.5f, 4}, 0, BarrierLook::hedge}}, ""},
        LayoutCase{"two_red_pairs", {GatesPiece{ColorType::red, {-2, 2}, {3, 0.6f}, 0, {-3, -3}}, GatesPiece{ColorType::red, {2, 2}, {3, 0.6f}, 0, {3, -3}}}, "objects[3].Gates: is red like objects[2].Gates"},
        LayoutCase{"red_and_yellow_pairs", {GatesPiece{ColorType::red, {-2, 2}, {3, 0.6f}, 0, {-3, -3}}, GatesPiece{ColorType::yellow, {2, 2}, {3, 0.6f}, 0, {3, -3}}}, ""},
        LayoutCase{"lever_under_a_rock", {GatesPiece{ColorType::red, {0, 0}, {3, 0.6f}, 0, {3, -3}}, RockPiece{{3.2f, -3}, 1}},
                   "objects[2].Gates: overlaps objects[3].Rock"},
        LayoutCase{"rotated_trap_clear_of_a_block", {WallPiece{{0, 0}, {3, 0.5f}, 45}, CoinBlockPiece{{1.6f, -1.6f}}}, ""}),
    [](const auto& info) { return info.param.label; });

TEST(LevelDifficultyTest, CountsWhatAPlayerHandles) {
  // With() already brings a dog and a home, so this Unit makes two dogs. The gate pair and the
  // barrier are left at their defaults, because they are counted, not measured.
  LevelDocument level = With({UnitPiece{Gender::Female, {3, -6}},
                              ToiletPiece{ToiletGender::Female, ToiletType::Cabine, {-3, 3.5f}},
                              RockPiece{{1, 0}, 1.2f}, WallPiece{{-2, 1}, {2, 0.5f}, 0}, BeePiece{{-4, -2}, {4, -2}, 2},
                              EnemyPiece{{0, 2}, 1, 0, {0, 2}, 2}, GatesPiece{}, BarrierPiece{},
                              // Two bends (the 10 degree kink is not one) and a crossing with the other hint.
                              GuidePiece{ColorType::blue, {{0, -6}, {2, -3}, {2, 0}, {2.2f, 1.2f}, {0, 3.5f}}, std::nullopt},
                              GuidePiece{ColorType::red, {{3, -6}, {-3, 3.5f}}, std::nullopt}});
  // The nearest miss is handed in by the caller.
  const LevelDifficulty d = MeasureDifficulty(level, 0.5f);
  EXPECT_EQ(d.dogs, 2);
  EXPECT_EQ(d.staticHazards, 2);
  EXPECT_EQ(d.movingHazards, 2);
  EXPECT_EQ(d.gates, 1);
  EXPECT_EQ(d.barriers, 1);
  // The blue hint turns by about 34 degrees at (2, -3) and 53 at (2.2, 1.2), which count, and by
  // under 10 at (2, 0), which does not.
  EXPECT_EQ(d.bends, 2);
  // The hints meet once, near (1.5, -3.7), on the blue one's first leg.
  EXPECT_EQ(d.crossings, 1);
  // 1.5 + 2 + 3 + 0.5 + 0.25 + 1 + 1 + 2 * 0.5
  EXPECT_FLOAT_EQ(d.score, 10.25f);
  EXPECT_THAT(d.Describe(), HasSubstr("(dogs 2, static 2, moving 2, gates 1, barriers 1, bends 2, crossings 1, nearest miss 0.50)"));
}

TEST(LevelDifficultyTest, AFarMissAddsNothingAndOneDogAloneIsZero) {
  // One dog with a straight hint and no hazards scores nothing in the other parts, so whatever
  // figure comes out is the miss's share alone.
  LevelDocument level = With({GuidePiece{ColorType::blue, {{0, -6}, {0, 3.5f}}, std::nullopt}});
  // Leaving the miss out must score like a distant one, not like a miss of 0.
  EXPECT_FLOAT_EQ(MeasureDifficulty(level).score, 0);
  EXPECT_FLOAT_EQ(MeasureDifficulty(level, 3).score, 0);
  // A miss of 0 is the worst case and adds the full 2 points; with the 1 point for 0.5 in the test
  // above, the share shrinks as the distance grows, and at 3 units nothing is left of it.
  EXPECT_FLOAT_EQ(MeasureDifficulty(level, 0).score, 2);
}

}  // namespace
}  // namespace woffin::testing
