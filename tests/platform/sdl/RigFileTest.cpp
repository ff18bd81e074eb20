// Reading a rig file: a well-formed one reads as written, and one that cannot be used is
// refused naming the file and either the place in the text or the member at fault.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>

#include "DesktopFixture.h"
#include "platform/sdl/Rig.h"
#include "support/TempDirectory.h"

namespace woffin {
namespace {

using testing::TempDirectory;
using testing::WriteText;

// Two bones, one slot with two pictures, an animation that turns, moves and switches the slot
// (its rotate keys out of time order), and one of no length.
constexpr const char* kRig = R"({
  "name": "test dog",
  "bones": [
    {"name": "root", "parent": null, "x": 0, "y": -0.85},
    {"name": "head", "parent": "root", "x": 0.25, "y": 0.5}
  ],
  "slots": [
    {"name": "face", "bone": "head", "picture": "calm", "pictures": {
      "calm": {"file": "calm.svg", "x": 0.1, "y": 0.2, "width": 0.8, "height": 0.6},
      "cry": {"file": "cry", "x": 0, "y": 0, "width": 1, "height": 1}
    }}
  ],
  "animations": {
    "idle": {"duration": 2,
      "bones": {"head": {
        "rotate": [{"time": 1, "angle": 10, "ease": "linear"}, {"time": 0, "angle": -5}],
        "translate": [{"time": 0, "x": 0.5, "y": 0.25}]}},
      "slots": {"face": [{"time": 0.5, "picture": "cry"}, {"time": 1.5, "picture": null}]}},
    "still": {"duration": 0}
  }
}
)";

// kRig with its one occurrence of `from` replaced.
std::string Replaced(const std::string& from, const std::string& to) {
  std::string text = kRig;
  const auto at = text.find(from);
  // Text found twice would leave it unclear which place a case breaks, and text not found would
  // make replace throw on npos. ADD_FAILURE marks the test failed without ending it, which is also
  // why it can stand in a function that returns a value.
  if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
    ADD_FAILURE() << "the rig text holds \"" << from << "\" not exactly once";
    return text;
  }
  return text.replace(at, from.size(), to);
}

// The angle comes from the first column of the placement, (a, b), which is where the x axis points
// after the transform. atan2 keeps the sign, so a turn of -5 reads as -5 and not 355; the move
// part of the placement plays no role.
float Degrees(const Affine2& placement) {
  return std::atan2(placement.b, placement.a) * 180 / std::numbers::pi_v<float>;
}

TEST(RigFile, AWellFormedRigReadsAsWritten) {
  TempDirectory dir;
  const auto file = dir / "rig.json";
  WriteText(file, kRig);
  std::string error;
  const auto rig = Rig::Load(file.string(), "dogs/x", error);
  // Stops the test here, because everything below dereferences rig.
  ASSERT_TRUE(rig) << error;

  ASSERT_EQ(rig->bones().size(), 2u);
  EXPECT_EQ(rig->bones()[0].name, "root");
  // A parent is kept as an index into bones(), not as a name: null becomes -1, and "root" on the
  // second bone becomes 0.
  EXPECT_EQ(rig->bones()[0].parent, -1);
  EXPECT_FLOAT_EQ(rig->bones()[0].y, -0.85f);
  EXPECT_EQ(rig->bones()[1].parent, 0);
  EXPECT_FLOAT_EQ(rig->bones()[1].x, 0.25f);

  ASSERT_EQ(rig->slots().size(), 1u);
  const RigSlot& slot = rig->slots()[0];
  // The slot names its bone "head", which is the second in the list, so index 1.
  EXPECT_EQ(slot.bone, 1);
  EXPECT_EQ(slot.setupPicture, "calm");
  ASSERT_EQ(slot.pictures.size(), 2u);
  const RigPicture& calm = slot.pictures.at("calm");
  // The id is the folder given to Load plus the file name: "dogs/x" and "calm.svg" give
  // "dogs/x/calm". The other picture is written without an extension and must come out in the same
  // form.
  EXPECT_EQ(calm.id, "dogs/x/calm") << "the .svg is not part of the id";
  EXPECT_EQ(slot.pictures.at("cry").id, "dogs/x/cry");
  EXPECT_FLOAT_EQ(calm.x, 0.1f);
  EXPECT_FLOAT_EQ(calm.height, 0.6f);

  EXPECT_EQ(rig->AnimationNames(), (std::vector<std::string>{"idle", "still"}));
  // Looping wraps the time by the duration: 3 s into a 2 s animation is 1 s.
  EXPECT_FLOAT_EQ(rig->AnimationTime("idle", 3, true), 1) << "idle lasts 2 seconds";
  // Played once, a time past the end is held at the end, so asking for 5 s gives back the length
  // itself.
  EXPECT_FLOAT_EQ(rig->AnimationTime("still", 5, false), 1e-3f) << "no length reads as a thousandth of a second";

  // The rotate keys read in time order: -5 degrees at the start, 10 at one second; the head is
  // moved by its translate key; the slot switches at 0.5 and hides at 1.5.
  const auto start = rig->Pose("idle", 0, false);
  // One item for the one slot; the root bone has no picture and adds nothing to draw.
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(start[0].picture->id, "dogs/x/calm");
  EXPECT_NEAR(Degrees(start[0].placement), -5, 1e-3);
  // The picture sits at (0.1, 0.2) from its bone, so the point (-0.1, -0.2) in the picture is the
  // bone's own origin, which the head's turn leaves in place. The expected spot is root (0, -0.85)
  // plus head (0.25, 0.5) plus the translate key (0.5, 0.25), giving (0.75, -0.1): a translate key
  // adds to the bone's resting position and does not replace it.
  const Vector2 headOrigin = start[0].placement.Apply({-0.1f, -0.2f});
  EXPECT_NEAR(headOrigin.x, 0.75f, 1e-5);
  EXPECT_NEAR(headOrigin.y, -0.1f, 1e-5);
  const auto second = rig->Pose("idle", 1, false);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].picture->id, "dogs/x/cry");
  EXPECT_NEAR(Degrees(second[0].placement), 10, 1e-3);
  // A null picture key takes the slot out of the pose altogether; there is no item with an empty
  // picture to skip.
  EXPECT_TRUE(rig->Pose("idle", 1.6, false).empty());
}

TEST(RigFile, EveryShippedRigLoads) {
  int rigs = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(desktop_test::ArtDir())) {
    if (entry.path().filename() != "rig.json") continue;
    ++rigs;
    // The folder relative to the art directory is the prefix of the picture ids, so it must be
    // passed as the game's art is laid out, for example "dogs/male_0".
    const std::string folder = std::filesystem::relative(entry.path().parent_path(), desktop_test::ArtDir()).string();
    std::string error;
    const auto rig = Rig::Load(entry.path().string(), folder, error);
    ASSERT_TRUE(rig) << error;
    EXPECT_TRUE(rig->HasAnimation("idle")) << folder;
  }
  // Without a lower bound the test would pass when the walk finds no rig at all.
  EXPECT_GE(rigs, 3) << "both starting dogs and the boar";
}

// Every dog skin can stand in for any other: the animations the game plays on a character, every
// picture its slots may show, its shop preview, its ground shadow and its gender mark are there.
TEST(RigFile, EveryDogSkinHasItsAnimationsAndPictures) {
  namespace fs = std::filesystem;
  const fs::path art = desktop_test::ArtDir();
  int dogs = 0;
  for (const auto& entry : fs::directory_iterator(art / "dogs")) {
    // Loose files beside the skin folders are passed over, but a folder without a rig.json fails
    // at the load below.
    if (!entry.is_directory()) continue;
    ++dogs;
    const std::string skin = entry.path().filename().string();
    SCOPED_TRACE(skin);
    std::string error;
    const auto rig = Rig::Load((entry.path() / "rig.json").string(), "dogs/" + skin, error);
    ASSERT_TRUE(rig) << error;
    // Asked by name because Pose falls back to idle for an unknown animation, so a missing one
    // would not show up when posing.
    for (const char* animation : {"idle", "move", "win", "khoc"}) EXPECT_TRUE(rig->HasAnimation(animation)) << animation;
    for (const RigSlot& slot : rig->slots())
      for (const auto& [name, picture] : slot.pictures)
        EXPECT_TRUE(fs::exists(art / (picture.id + ".svg"))) << slot.name << " shows " << picture.id;
    // The gender mark lies outside the skin's folder and carries its name: male_0 needs
    // icons/gender_male_0.svg.
    for (const fs::path& picture : {entry.path() / "preview.svg", entry.path() / "shadow.svg",
                                    art / "icons" / ("gender_" + skin + ".svg")})
      EXPECT_TRUE(fs::exists(picture)) << picture;
  }
  EXPECT_GE(dogs, 10) << "the two starting dogs and the shop's eight breeds";
}

TEST(RigFile, AnUnusableRigIsRefusedWithTheFileAndThePlaceOrTheMember) {
  TempDirectory dir;
  const auto file = dir / "rig.json";
  // 1048576 spaces, already the whole size limit, so any rig text in front goes over it. Spaces
  // after the closing brace are valid JSON, which leaves the size as the only reason to refuse.
  const std::string padding(1 << 20, ' ');
  struct Case {
    const char* name;
    std::string text;
    std::string error;  // after "<file>: "
  };
  // A syntax error points at the character that does not fit, a wrong value at the value, and a
  // missing member at the opening brace of the object that lacks it. Depth counts the outer
  // object: in the nesting case it is level 1, the first bracket in column 11 is level 2, and the
  // sixteenth, in column 26, is level 17. Editing kRig shifts the lines and columns expected here.
  const Case cases[] = {
      {"a comma missing on line 3", "{\n  \"bones\": [],\n  \"slots\": [] \"animations\": {}\n}",
       "line 3, column 15: '\"' where ',' or '}' was expected"},
      {"a bracket left open", Replaced("\"height\": 1}", "\"height\": 1"),
       "line 12, column 3: ']' where ',' or '}' was expected"},
      {"not an object", "[]", "line 1, column 1: the text is not a JSON object"},
      {"larger than a rig", kRig + padding,
       "is " + std::to_string(std::string(kRig).size() + padding.size()) + " bytes, larger than the limit of 1048576"},
      {"nested too deep", R"({"bones": [[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]})",
       "line 1, column 26: nesting deeper than 16 levels"},
      {"a name too long", R"({"bones": [{"name": ")" + std::string(5000, 'b') + "\"}]}",
       "line 1, column 4119: string longer than 4096 bytes"},
      {"no bones", R"({"slots": [], "animations": {}})", "line 1, column 1: bones: missing"},
      {"bones not a list", R"({"bones": {}, "slots": [], "animations": {}})", "line 1, column 11: bones: wrong type"},
      {"a bone not an object", Replaced("\"y\": 0.5}", "\"y\": 0.5}, 7"), "line 5, column 62: bones[2]: wrong type"},
      {"a bone without its parent", Replaced("\"parent\": null, ", ""), "line 4, column 5: bones[0].parent: missing"},
      {"a position as text", Replaced("\"x\": 0.25", "\"x\": \"0.25\""), "line 5, column 45: bones[1].x: wrong type"},
      {"a position too large for a number", Replaced("\"x\": 0.25", "\"x\": 1e400"), "line 5, column 45: bones[1].x: out of range"},
      {"a position far off", Replaced("\"x\": 0.25", "\"x\": -2e6"), "line 5, column 45: bones[1].x: out of range"},
      {"a picture without its height", Replaced(", \"height\": 0.6", ""), "line 9, column 15: slots[0].pictures.calm.height: missing"},
      {"a picture file as a number", Replaced("\"file\": \"cry\"", "\"file\": 1"), "line 10, column 23: slots[0].pictures.cry.file: wrong type"},
      {"a duration as text", Replaced("\"duration\": 2", "\"duration\": \"2\""), "line 14, column 26: animations.idle.duration: wrong type"},
      {"a key without its angle", Replaced("\"angle\": 10, ", ""), "line 16, column 20: animations.idle.bones.head.rotate[0].angle: missing"},
      {"an ease as a number", Replaced("\"ease\": \"linear\"", "\"ease\": 1"),
       "line 16, column 53: animations.idle.bones.head.rotate[0].ease: wrong type"},
      {"a track not a list", Replaced("\"translate\": [{\"time\": 0, \"x\": 0.5, \"y\": 0.25}]", "\"translate\": {}"),
       "line 17, column 22: animations.idle.bones.head.translate: wrong type"},
      {"slot keys not a list", Replaced("\"slots\": {\"face\": [", "\"slots\": {\"face\": 1, \"x\": ["),
       "line 18, column 25: animations.idle.slots.face: wrong type"},
      {"a slot key picture as a number", Replaced("\"picture\": \"cry\"", "\"picture\": 3"),
       "line 18, column 51: animations.idle.slots.face[0].picture: wrong type"},
      {"a bone before its parent", Replaced("\"parent\": \"root\"", "\"parent\": \"head\""),
       "line 5, column 32: bone \"head\" comes before its parent"},
      {"a slot on no bone", Replaced("\"bone\": \"head\"", "\"bone\": \"tail\""), "line 8, column 30: slot \"face\" hangs on an unknown bone"},
      {"an animation of no bone", Replaced("\"bones\": {\"head\"", "\"bones\": {\"tail\""),
       "line 15, column 25: animation \"idle\" moves an unknown bone \"tail\""},
      {"an animation of no slot", Replaced("\"slots\": {\"face\"", "\"slots\": {\"eyes\""),
       "line 18, column 25: animation \"idle\" switches an unknown slot \"eyes\""},
      {"an animation of no picture", Replaced("\"picture\": \"cry\"", "\"picture\": \"smile\""),
       "line 18, column 51: animation \"idle\" shows an unknown picture \"smile\""},
  };
  // Each case overwrites the same file, so the path in front of the message stays the same.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteText(file, c.text);
    std::string error;
    EXPECT_FALSE(Rig::Load(file.string(), "dogs/x", error));
    // The whole message is compared, so a change of wording or position in the loader has to be
    // made here too.
    EXPECT_EQ(error, file.string() + ": " + c.error);
  }
  // With no text to point into, the message has the path and the reason but no line or column.
  std::string error;
  EXPECT_FALSE(Rig::Load((dir / "missing.json").string(), "dogs/x", error));
  EXPECT_EQ(error, (dir / "missing.json").string() + ": does not exist");
}

}  // namespace
}  // namespace woffin
