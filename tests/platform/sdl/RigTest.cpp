// The dog rigs as shipped: every rig loads, holds the animations the game plays, and each
// animation really moves the parts it is about.

#include <algorithm>
#include <filesystem>
#include <map>

#include "DesktopFixture.h"
#include "platform/sdl/Rig.h"

namespace woffin {
namespace {

using desktop_test::ArtDir;

std::vector<std::string> RigIds() {
  std::vector<std::string> ids;
  for (const auto& entry : std::filesystem::directory_iterator(ArtDir() + "/dogs"))
    if (std::filesystem::exists(entry.path() / "rig.json")) ids.push_back("dogs/" + entry.path().filename().string());
  std::sort(ids.begin(), ids.end());
  return ids;
}

Rig LoadRig(const std::string& id) {
  std::string error;
  auto rig = Rig::Load(ArtDir() + "/" + id + "/rig.json", id, error);
  EXPECT_TRUE(rig.has_value()) << error;
  return rig ? std::move(*rig) : Rig{};
}

// Where each shown slot's picture sits at a moment of an animation, by picture id.
std::map<std::string, Affine2> Placements(const Rig& rig, const std::string& animation, double t) {
  std::map<std::string, Affine2> out;
  for (const RigDrawItem& item : rig.Pose(animation, t, true)) out[item.picture->id] = item.placement;
  return out;
}

TEST(DogRigs, BothStartingDogsAreShipped) {
  const auto ids = RigIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), "dogs/male_0"), ids.end());
  EXPECT_NE(std::find(ids.begin(), ids.end(), "dogs/female_0"), ids.end());
}

TEST(DogRigs, EveryRigHasTheGameAnimationsAndAllItsPictures) {
  for (const std::string& id : RigIds()) {
    SCOPED_TRACE(id);
    const Rig rig = LoadRig(id);
    for (const char* name : {"idle", "move", "win", "khoc"}) EXPECT_TRUE(rig.HasAnimation(name)) << name;
    for (const RigSlot& slot : rig.slots())
      for (const auto& [name, picture] : slot.pictures)
        EXPECT_TRUE(std::filesystem::exists(ArtDir() + "/" + picture.id + ".svg")) << picture.id;
  }
}

TEST(DogRigs, AnimationsMoveWhatTheyShow) {
  for (const std::string& id : RigIds()) {
    SCOPED_TRACE(id);
    const Rig rig = LoadRig(id);
    // Walking swings the legs: the front leg points differently a quarter cycle later.
    const auto a = Placements(rig, "move", 0.0), b = Placements(rig, "move", 0.2);
    const std::string leg = id + "/leg_front_near";
    ASSERT_TRUE(a.count(leg) && b.count(leg));
    EXPECT_GT(std::abs(a.at(leg).a - b.at(leg).a) + std::abs(a.at(leg).b - b.at(leg).b), 0.3f);

    // Celebrating hops: the body is well above the ground mid-jump, and the face is happy.
    const auto rest = Placements(rig, "win", 0.0), hop = Placements(rig, "win", 0.3);
    EXPECT_GT(hop.at(id + "/body").ty - rest.at(id + "/body").ty, 0.3f);
    EXPECT_TRUE(hop.count(id + "/face_happy"));
    EXPECT_FALSE(hop.count(id + "/face_idle"));

    // Crying shows the crying face and a tear that falls.
    const auto cry0 = Placements(rig, "khoc", 0.1), cry1 = Placements(rig, "khoc", 0.8);
    EXPECT_TRUE(cry0.count(id + "/face_cry"));
    ASSERT_TRUE(cry0.count(id + "/tear") && cry1.count(id + "/tear"));
    EXPECT_LT(cry1.at(id + "/tear").ty, cry0.at(id + "/tear").ty - 0.2f);

    // Idle (and any unknown name, which falls back to it) hides the tear and keeps the dog standing.
    for (const char* name : {"idle", "no such animation"}) {
      const auto idle = Placements(rig, name, 0.5);
      EXPECT_FALSE(idle.count(id + "/tear")) << name;
      EXPECT_TRUE(idle.count(id + "/face_idle")) << name;
      EXPECT_NEAR(idle.at(id + "/body").ty, rest.at(id + "/body").ty, 0.1f);
    }
  }
}

TEST(DogRigs, LoopingWrapsAndSinglePlaysHoldTheirLastFrame) {
  const Rig rig = LoadRig("dogs/male_0");
  const auto first = Placements(rig, "move", 0.1), wrapped = Placements(rig, "move", 0.1 + 0.4 * 3);
  EXPECT_NEAR(first.at("dogs/male_0/leg_front_near").a, wrapped.at("dogs/male_0/leg_front_near").a, 1e-3f);
  const auto end = rig.Pose("win", 0.6, false), later = rig.Pose("win", 5.0, false);
  ASSERT_EQ(end.size(), later.size());
  for (std::size_t i = 0; i < end.size(); ++i) EXPECT_NEAR(end[i].placement.ty, later[i].placement.ty, 1e-4f);
}

TEST(RigKeys, EasesBetweenKeysAndHoldsOutsideThem) {
  const std::vector<RigKey> keys{{0, 0, 0, RigEase::Smooth}, {1, 10, 0, RigEase::Linear}, {2, 0, 0, RigEase::In}};
  EXPECT_FLOAT_EQ(SampleKeys(keys, -1, {}).x, 0);
  EXPECT_FLOAT_EQ(SampleKeys(keys, 0.5f, {}).x, 5);     // linear stretch
  EXPECT_FLOAT_EQ(SampleKeys(keys, 1.5f, {}).x, 7.5f);  // ease in: a quarter of the way at half time
  EXPECT_FLOAT_EQ(SampleKeys(keys, 3, {}).x, 0);
  EXPECT_FLOAT_EQ(SampleKeys({}, 0.5f, {0, 4, 4}).x, 4);
}

}  // namespace
}  // namespace woffin
