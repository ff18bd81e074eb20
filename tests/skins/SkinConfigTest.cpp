// Looking up one skin of the catalogue.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SkinFixture.h"
#include "platform/log/Log.h"

namespace woffin {
namespace {

using skins_test::FixtureCatalogue;

// The whole configuration is compared with a copy taken before the writes, so a returned unit that
// still shared storage with listSkinHouse would show as a difference.
TEST(SkinConfigTest, GetSkinByTypeAndIndexGivesACopyOfTheEntry) {
  const FixtureCatalogue fixture;
  SkinConfig config = fixture.Read();
  const SkinConfig before = config;

  std::optional<SkinUnit> house = config.GetSkinByTypeAndIndex(ETypeSkin::House, 3);
  ASSERT_TRUE(house.has_value());
  EXPECT_EQ(*house, config.listSkinHouse[3]);
  // The three writes go to three depths: the unit itself, its config, and the unlock inside that.
  house->icon = "changed";
  house->config.skinName = "changed";
  house->config.unlock.price = 7;
  EXPECT_EQ(config, before);

  // Entry 1 is odd, and the fixture makes odd characters female.
  const std::optional<SkinUnit> dog = config.GetSkinByTypeAndIndex(ETypeSkin::Character, 1);
  ASSERT_TRUE(dog.has_value());
  EXPECT_EQ(dog->gender, Gender::Female);
  EXPECT_EQ(dog->icon, FixtureCatalogue::Icon(1));
  EXPECT_EQ(config.GetSkinByTypeAndIndex(ETypeSkin::Background, 0)->icon, config.listSkinBackground[0].icon);
}

TEST(SkinConfigTest, AnIndexPastTheEndLogsTheKindAndTheIndexAndGivesNothing) {
  // Index 4 exists among the five backgrounds but not among the four houses, so a bounds check
  // against the wrong list fails here.
  const FixtureCatalogue fixture({.characters = 4, .houses = 4, .backgrounds = 5});
  const SkinConfig config = fixture.Read();
  struct Case {
    ETypeSkin kind;
    int index;
    const char* line;
  };
  // The first two indices equal their list's size, the smallest that must fail. The cast value 7
  // is expected in the text as a plain number.
  const std::vector<Case> cases = {
      {ETypeSkin::Background, 5, "Can't find skin Background with index = 5"},
      {ETypeSkin::House, 4, "Can't find skin House with index = 4"},
      {ETypeSkin::Character, 40, "Can't find skin Character with index = 40"},
      {static_cast<ETypeSkin>(7), 0, "Can't find skin 7 with index = 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Each case gets its own capture, so the count of one line covers this lookup alone.
    LogCapture log;
    EXPECT_FALSE(config.GetSkinByTypeAndIndex(c.kind, c.index).has_value());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    EXPECT_EQ(log.lines()[0].text, c.line);
  }
  LogCapture log;
  EXPECT_TRUE(config.GetSkinByTypeAndIndex(ETypeSkin::Background, 4).has_value());
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
}  // namespace woffin
