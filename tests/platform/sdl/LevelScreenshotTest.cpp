// Screenshots of the shipped levels, made as `woffin --screenshot` makes them: the PNG has the
// reference size, every dog and home shows where the level puts it, a drawn line shows in its
// dog's colour, and after the walk each dog stands at its home.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>

#include "DesktopFixture.h"
#include "gameplay/Level.h"
#include "gameplay/ToiletEditor.h"
#include "gameplay/Unit.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Offscreen.h"
#include "drivers/LevelScreenshot.h"
#include "level_file/LevelCatalogue.h"
#include "scenes/LevelObjects.h"

namespace woffin {
namespace {

using desktop_test::ColourDistance;

// Fur and mark colours are compared with rendered pixels within a tolerance of 0.06 in
// CountColour, so they have to follow the art: a recoloured dog or home makes the counts drop to
// nothing although the picture is right.
constexpr Color kMaleFur{0.922f, 0.655f, 0.373f, 1};
constexpr Color kFemaleFur{0.984f, 0.949f, 0.910f, 1};
constexpr Color kMaleMark{0.310f, 0.553f, 0.961f, 1};
constexpr Color kFemaleMark{1.0f, 0.435f, 0.647f, 1};
constexpr Color kBothMark{0.608f, 0.424f, 0.941f, 1};

// An unreadable catalogue records a non-fatal failure and yields an empty list. Loops over it then
// run zero times, and the tests that take files.front() assert first that the list is not empty.
std::vector<std::string> CatalogueLevels() {
  std::string error;
  auto catalogue = ReadLevelCatalogue(CataloguePath(desktop_test::AssetsDir()), error);
  EXPECT_TRUE(catalogue.has_value()) << error;
  return catalogue ? catalogue->All() : std::vector<std::string>{};
}

// Pixels of a colour within a world-space box of a 1080 x 1920 frame.
int CountColour(const OffscreenRenderer& frame, const Color& colour, float x0, float y0, float x1, float y1) {
  int n = 0;
  // A step of 0.04 units is 4 pixels at 100 pixels per unit, so the result counts samples, each
  // standing for 0.0016 square units, not single pixels. World y points up and pixel y down: the
  // point (2, 3) is read at about pixel (740, 660).
  for (float y = y0; y <= y1; y += 0.04f)
    for (float x = x0; x <= x1; x += 0.04f)
      n += ColourDistance(frame.PixelAt(540 + static_cast<int>(x * 100), 960 - static_cast<int>(y * 100)), colour) < 0.06f;
  return n;
}

// A dog is drawn centred on its object.
int DogPixels(const OffscreenRenderer& frame, const std::string& gender, Vector3 centre) {
  // The box is 2 x 1.8 units, roughly 50 x 45 samples. A gender other than "Male" is looked for in
  // the female fur.
  return CountColour(frame, gender == "Male" ? kMaleFur : kFemaleFur, centre.x - 1, centre.y - 0.9f, centre.x + 1,
                     centre.y + 0.9f);
}

// A home whose gender is neither "Male" nor "Female" is expected to carry the mark for both.
Color MarkColour(const std::string& gender) {
  return gender == "Male" ? kMaleMark : gender == "Female" ? kFemaleMark : kBothMark;
}

class LevelScreenshot : public ::testing::Test {
 protected:
  void SetUp() override { desktop_test::UseDummyDrivers(); }
  void Prepare(const std::string& file, double seconds, bool drawHints) {
    std::string error;
    ASSERT_TRUE(PrepareLevelScreenshot(host, {file, seconds, drawHints}, prepared, error)) << error;
    frame.Render(host.engine());
  }
  HeadlessHost host;
  PreparedLevel prepared;
  // The size is tied to CountColour, which takes (540, 960) as the world's origin. Tests that loop
  // over levels reuse this one renderer and give each level its own host.
  OffscreenRenderer frame{1080, 1920, desktop_test::ArtDir()};
};

TEST_F(LevelScreenshot, DogsAndHomesShowWhereTheLevelPutsThem) {
  for (const std::string& file : CatalogueLevels()) {
    SCOPED_TRACE(file);
    // A fresh host for each level keeps the objects of the level before out of the frame.
    HeadlessHost fresh;
    PreparedLevel level;
    std::string error;
    ASSERT_TRUE(PrepareLevelScreenshot(fresh, {file, 0.5, false}, level, error)) << error;
    frame.Render(fresh.engine());
    // Without this, a level that loaded no dogs would pass, as the loop below would check nothing.
    ASSERT_FALSE(level.level->Units()->empty());
    for (const Ref<Unit>& unit : *level.level->Units()) {
      const Vector3 p = unit->transform().position();
      // A dog is drawn at the size of its contact box, about 1 x 0.9.
      EXPECT_GT(DogPixels(frame, unit->Gender(), p), 45) << unit->name() << " at " << p.x << ", " << p.y;
      // Not drawn mirrored about the centre instead.
      if (std::abs(p.y) > 2) {
        // Only dogs more than 2 units from the centre line are checked, because nearer ones could
        // reach into their own mirrored box. A dog at y = 3 is searched for in 2.1 to 3.9 and its
        // mirror in -3.9 to -2.1, which cannot overlap.
        EXPECT_LT(DogPixels(frame, unit->Gender(), {p.x, -p.y, 0}), 20);
      }
    }
    for (ToiletEditor* home : level.level->gameObject().GetComponentsInChildren<ToiletEditor>()) {
      const Vector3 p = home->transform().position();
      EXPECT_GT(CountColour(frame, MarkColour(home->ActualGender()), p.x - 1.2f, p.y - 1.2f, p.x + 1.2f, p.y + 1.3f), 200)
          << home->gameObject().name();
    }
  }
}

TEST_F(LevelScreenshot, DrawnLinesShowInTheirDogsColour) {
  const std::vector<std::string> files = CatalogueLevels();
  ASSERT_FALSE(files.empty());
  // Zero seconds with the hints drawn: the dogs must still be away from their homes, since the
  // line is looked for between the two.
  Prepare(files.front(), 0, true);
  for (const Ref<Unit>& unit : *prepared.level->Units()) {
    ASSERT_TRUE(unit->PathAlreadyExist()) << unit->name();
    // The line colour comes from the game's own table, entry 0 for "Male" and 1 otherwise, so a
    // change there needs no change here.
    const Color line = UnitColorsLines()[unit->Gender() == "Male" ? 0 : 1];
    // Halfway between the dog and its home, the line is there in the dog's colour.
    const Vector3 a = unit->transform().position(), b = unit->CurrentToilet()->transform().position();
    const Vector3 mid = (a + b) * 0.5f;
    // The box leaves room for a line that is not straight. With a dog at (0, -4) and its home at
    // (0, 2), the middle is (0, -1) and the search covers x -1 to 1 and y -1.6 to -0.4; a line
    // bending further out would be missed.
    EXPECT_GT(CountColour(frame, line, mid.x - 1.0f, mid.y - 0.6f, mid.x + 1.0f, mid.y + 0.6f), 20) << unit->name();
  }
}

TEST_F(LevelScreenshot, WalkedDogsStandAtTheirHomes) {
  for (const std::string& file : CatalogueLevels()) {
    SCOPED_TRACE(file);
    HeadlessHost fresh;
    PreparedLevel level;
    std::string error;
    ASSERT_TRUE(PrepareLevelScreenshot(fresh, {file, 3.0, true}, level, error)) << error;
    frame.Render(fresh.engine());
    ASSERT_TRUE(level.level->EventAlreadyIsHappened());
    for (const Ref<Unit>& unit : *level.level->Units()) {
      ASSERT_NE(unit->CurrentToilet(), nullptr) << unit->name();
      const Vector3 home = unit->CurrentToilet()->transform().position();
      const Vector3 at = unit->transform().position();
      // Depth is left out, so a dog and a home at different z still count as together. The
      // tolerance of 0.05 units is 5 pixels.
      EXPECT_LT(Vector3::Distance({at.x, at.y, 0}, {home.x, home.y, 0}), 0.05f) << unit->name();
      // Celebrating hops, so look at the whole height the hop can reach.
      EXPECT_GT(CountColour(frame, unit->Gender() == "Male" ? kMaleFur : kFemaleFur, home.x - 1, home.y - 1.2f,
                            home.x + 1, home.y + 1.4f),
                30)
          << unit->name();
    }
  }
}

TEST_F(LevelScreenshot, TheScreenshotCommandWritesAPngOrExplainsWhyNot) {
  const std::vector<std::string> files = CatalogueLevels();
  ASSERT_FALSE(files.empty());
  const std::string path = ::testing::TempDir() + "/level.png";
  // A picture left by an earlier run would otherwise pass for this one.
  std::filesystem::remove(path);
  ScreenshotOptions options;
  options.file = path;
  options.assetsDir = desktop_test::AssetsDir();
  PreparedLevel level;
  HeadlessHost host;
  // The hook ignores the engine it is handed and fills the captured host, so RenderScreenshot must
  // be given the engine of that same host.
  ScreenshotHooks hooks{[&](Engine&, std::string& error) {
    return PrepareLevelScreenshot(host, {files.front(), 1.0, true}, level, error);
  }};
  ASSERT_EQ(RenderScreenshot(options, host.engine(), hooks), 0);
  SDL_Surface* png = IMG_Load(path.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 1080);
  EXPECT_EQ(png->h, 1920);
  SDL_FreeSurface(png);

  const std::string missing = ::testing::TempDir() + "/missing.png";
  std::filesystem::remove(missing);
  options.file = missing;
  HeadlessHost other;
  ScreenshotHooks bad{[&](Engine&, std::string& error) {
    return PrepareLevelScreenshot(other, {"no-such-level.json", 0, false}, level, error);
  }};
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RenderScreenshot(options, other.engine(), bad), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("no-such-level.json"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

// Art that the level needs but cannot be had: the command fails, names the file, writes no
// picture of a bare lawn.
TEST_F(LevelScreenshot, MissingOrBrokenArtFailsAndNamesTheFile) {
  namespace fs = std::filesystem;
  const auto files = CatalogueLevels();
  ASSERT_FALSE(files.empty());
  struct Case {
    const char* name;
    std::string file;  // under art/
    bool remove;       // else its content is replaced by text that is not SVG
  };
  const Case cases[] = {
      {"background removed", "backgrounds/garden.svg", true},
      {"background not SVG", "backgrounds/garden.svg", false},
      {"dog rig removed", "dogs/male_0/rig.json", true},
  };
  for (const Case& c : cases) {
    // The cases share this folder, so it is emptied before each one; damage done for one case must
    // not reach the next.
    const fs::path assets = fs::path(::testing::TempDir()) / "broken-assets";
    fs::remove_all(assets);
    fs::create_directories(assets);
    // Only the art is copied, and the damage is done to the copy. The level names come from the
    // shipped catalogue, so the broken art is what makes the command fail.
    fs::copy(desktop_test::ArtDir(), assets / "art", fs::copy_options::recursive);
    // The temporary stream closes at the end of its statement, so the replaced text is on disk
    // before rendering starts.
    if (c.remove) fs::remove(assets / "art" / c.file);
    else std::ofstream(assets / "art" / c.file, std::ios::trunc) << "not a picture";

    ScreenshotOptions options;
    options.file = (assets / "shot.png").string();
    options.assetsDir = assets.string();
    PreparedLevel level;
    HeadlessHost host;
    ScreenshotHooks hooks{[&](Engine&, std::string& error) {
      return PrepareLevelScreenshot(host, {files.front(), 0, false}, level, error);
    }};
    ::testing::internal::CaptureStderr();
    // EXPECT rather than ASSERT, so that a failure still goes on to end the stderr capture and
    // remove the folder.
    EXPECT_EQ(RenderScreenshot(options, host.engine(), hooks), 1) << c.name;
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find((assets / "art" / c.file).string()), std::string::npos) << c.name << ": " << said;
    EXPECT_FALSE(fs::exists(options.file)) << c.name;
    fs::remove_all(assets);
  }
}

}  // namespace
}  // namespace woffin
