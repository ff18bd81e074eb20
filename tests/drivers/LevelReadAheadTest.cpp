// Level files read ahead on a thread of their own come back as reading each in turn would give
// them, one by one in the list's order, whatever lies between.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "drivers/LevelReadAhead.h"

namespace woffin::testing {
namespace {

class LevelReadAheadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::filesystem::path temp = ::testing::TempDir();
    broken_ = (temp / "woffin-read-ahead-broken.json").string();
    std::ofstream(broken_) << "{ \"name\": \"half a level\", ";
    missing_ = (temp / "woffin-read-ahead-missing.json").string();
    std::filesystem::remove(missing_);
  }
  void TearDown() override { std::filesystem::remove(broken_); }

  std::string Shipped(const char* name) const { return AssetsDirectory() + "/levels/" + name; }
  std::string broken_, missing_;
};

TEST_F(LevelReadAheadTest, EachFileComesBackAsReadingItAloneGivesIt) {
  const std::vector<std::string> files = {Shipped("level_01.json"), broken_,  missing_, Shipped("level_02.json"),
                                          Shipped("level_03.json"), missing_, Shipped("bonus_01.json")};
  for (std::size_t ahead : {1u, 2u, 16u}) {
    SCOPED_TRACE("reading " + std::to_string(ahead) + " ahead");
    LevelReadAhead reader(files, ahead);
    for (std::size_t i = 0; i < files.size(); ++i) {
      SCOPED_TRACE(files[i]);
      const LevelLoadResult alone = LoadLevelFile(files[i]);
      const LevelLoadResult taken = reader.Take(i);
      EXPECT_EQ(static_cast<bool>(taken), static_cast<bool>(alone));
      EXPECT_EQ(taken.error, alone.error);
      if (taken && alone) {
        EXPECT_EQ(taken.level->file, alone.level->file);
        EXPECT_EQ(taken.level->document.pieces.size(), alone.level->document.pieces.size());
      }
    }
  }
}

TEST_F(LevelReadAheadTest, FilesAreTakenOnceEachInOrderAndAReaderCanBeLeftEarly) {
  const std::vector<std::string> files(20, Shipped("level_04.json"));
  LevelReadAhead reader(files, 3);
  EXPECT_THROW(reader.Take(1), std::logic_error) << "the second file before the first";
  EXPECT_TRUE(static_cast<bool>(reader.Take(0)));
  EXPECT_THROW(reader.Take(0), std::logic_error) << "the first file twice";
  EXPECT_TRUE(static_cast<bool>(reader.Take(1)));
  // Destroyed here with eighteen files never taken: the reader stops rather than waits.
}

}  // namespace
}  // namespace woffin::testing
