// Gate-and-lever pairs, coin blocks with the sparkle pool, and the fight cloud's sound.

#include <gmock/gmock.h>

#include "LevelContentFixture.h"
#include "audio/AudioManager.h"
#include "gameplay/CoinCounter.h"
#include "level_content/Cloud.h"
#include "level_content/CoinBlock.h"
#include "level_content/CollectEffect.h"
#include "level_content/Gate.h"
#include "level_content/Gates.h"
#include "level_content/Lever.h"
#include "scenes/LevelHazards.h"
#include "services/TrackingClass.h"

namespace woffin::testing {
namespace {

// The colour goes into the JSON text unescaped, so it must be a plain word. Both raw strings and
// the escaped pieces have to add up to balanced braces: one for the lever, one for the pair and
// one for the outer object.
std::string Pair(const char* color, Vector2 gate, Vector2 size, Vector2 lever) {
  return std::string(R"({"Gates": {"color": ")") + color + R"(", "gate": {"position": )" + LevelText::Point(gate.x, gate.y) +
         ", \"size\": " + LevelText::Point(size.x, size.y) + R"(}, "lever": {"position": )" +
         LevelText::Point(lever.x, lever.y) + "}}}";
}

class GatesTest : public LevelContentFixture {};

// The male dog crosses the lever first; the female dog crosses it later and then walks through
// the gate, which the first one opened for everybody.
TEST_F(GatesTest, TheFirstDogOnTheLeverOpensTheGateOnceForEverybody) {
  // The gate spans x 1.2 to 2.8, so the male's line at x 0 crosses the lever but stays clear of
  // the gate. The female's second leg, from (0, 0) to (4, -3), passes through (2, -1.5), the
  // gate's centre, so she can get home just if the gate is open.
  LoadContent(LevelText()
                  .Dog("Male", 0, -6)
                  .Dog("Female", -4, -8)
                  .Home("Male", 0, 6)
                  .Home("Female", 4, -3)
                  .Object(Pair("red", {2, -1.5f}, {1.6f, 0.5f}, {0, 0})));
  Frames(2);
  Gates& pair = Find<Gates>();
  int touches = 0;
  pair.GetLever()->isTouch += Delegate<>::Keyed(&touches, [&] { ++touches; });
  // The reason is static and outlives a test, so a marker is written first; finding it unchanged
  // at the end shows that no failure was recorded on the way.
  TrackingClass::failreason = "before";
  Draw({{0, -6, 0}, {0, 6, 0}});
  Draw({{-4, -8, 0}, {0, 0, 0}, {4, -3, 0}});
  // The male has 6 units to the lever and covers them in about a second, so this moment falls
  // after the touch but before the gate has finished shrinking. Both colliders must be off by now,
  // ahead of the gate being hidden.
  Seconds(1.1f);
  EXPECT_EQ(touches, 1);
  EXPECT_FALSE(pair.GetLever()->LeverCollider()->enabled());
  EXPECT_FALSE(pair.GetGate()->GateCollider()->enabled());
  Seconds(0.2f);
  EXPECT_FALSE(pair.GetGate()->gameObject().activeSelf()) << "hidden once it has shrunk";
  EXPECT_NEAR(pair.GetLever()->transform().localEulerAngles().z, 90, 1e-3f);
  Seconds(1);
  EXPECT_EQ(touches, 1) << "the second dog on the lever changes nothing";
  EXPECT_EQ(outcome, "won");
  EXPECT_EQ(TrackingClass::failreason, "before");
}

// The lever lies at (4, -8), away from the dog's line, so the direct call to OpenGates is what
// opens the gate that blocks the way at y 0.
TEST_F(GatesTest, OnceOpenIsCalledTheStillVisibleGateCanNoLongerBeTouched) {
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(Pair("blue", {0, 0}, {3, 0.6f}, {4, -8})));
  Frames(2);
  Gates& pair = Find<Gates>();
  Draw({{0, -6, 0}, {0, 6, 0}});
  // The dog (0.9 across) walks 6 units a second: 0.1 s before it touches the gate.
  for (int i = 0; i < 200 && UnitAt(0).transform().position().y < -0.85f - 0.6f; ++i) Frames(1);
  // The dog's centre is now at about y -1.45, its front at -1.0 and the gate's lower edge at -0.3.
  // The dog arrives while the gate is still drawn, so a collider switched off at the end of the
  // shrinking would be too late. The cap of 200 frames above ends the wait even if the dog never
  // moves.
  pair.OpenGates();
  EXPECT_TRUE(pair.GetGate()->gameObject().activeSelf());
  Frames(8);
  EXPECT_TRUE(pair.GetGate()->gameObject().activeSelf()) << "still shrinking while the dog passes";
  Seconds(2);
  EXPECT_EQ(outcome, "won");
  EXPECT_EQ(RootNamed("Bang"), nullptr);
}

struct ColourCase {
  const char* color;
  // One index serves both LeverSprites() and GateColors(), so the two tables must keep the same
  // order.
  std::size_t entry;
};

class GatesColourTest : public LevelContentFixture, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(GatesColourTest, BlueUsesTheFirstPictureAndTintEveryOtherColourTheSecond) {
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(Pair(GetParam().color, {3, 3}, {2, 0.5f}, {-3, 3})));
  Frames(1);
  Gates& pair = Find<Gates>();
  EXPECT_EQ(pair.GetLever()->Renderer()->sprite(), LeverSprites()[GetParam().entry]);
  const Color tint = pair.GetGate()->Renderer()->color();
  const Color expected = GateColors()[GetParam().entry];
  // Alpha is left out of the comparison, so the gate's own transparency may differ from the
  // table's.
  EXPECT_TRUE(tint.r == expected.r && tint.g == expected.g && tint.b == expected.b) << GetParam().color;
}

// The colour becomes part of the test's name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryColour, GatesColourTest,
                         ::testing::Values(ColourCase{"blue", 0}, ColourCase{"red", 1}, ColourCase{"yellow", 1},
                                           ColourCase{"green", 1}),
                         [](const auto& info) { return std::string(info.param.color); });

class CoinBlockTest : public LevelContentFixture {
 protected:
  CoinBlockTest() {
    AudioCatalogue sounds;
    sounds.config = {{AudioClipId::coin, "coin"}};
    CreateAudioManager(sounds);
    // ChangPlayerCoin takes a difference, not a total: a record that starts with 30 coins gets 70
    // more. The tests can then count from 100 whatever the record began with.
    record.manager.ChangPlayerCoin(100 - Coins());
  }
  std::vector<Ref<ParticleSystem>> Pool() { return CollectEffect::instance->CoinParticlePool(); }
  // Counts plays started, not sparkles now visible: one that has finished still counts, and one
  // played twice adds 2.
  int Sparkles() {
    int n = 0;
    for (const Ref<ParticleSystem>& p : Pool()) n += p->playCount();
    return n;
  }
};

TEST_F(CoinBlockTest, WalkingThroughPaysFiveCoinsOnceWithASparkleAndTheCoinSound) {
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(R"({"CoinBlock": {"position": [0, 0]}})"));
  Frames(2);
  CoinBlock& block = Find<CoinBlock>();
  Draw({{0, -6, 0}, {0, 6, 0}});
  // The block is 6 units away, about a second's walk, so the coins are paid by now while the
  // sparkle is still running.
  Seconds(1.2f);
  EXPECT_EQ(Coins(), 105);
  EXPECT_THAT(record.preferences.GetString("PlayerData", ""), ::testing::ContainsRegex("\"coins\": ?105"))
      << "stored at once";
  EXPECT_FALSE(block.gameObject().activeSelf());
  EXPECT_EQ(audio.Count("one-shot coin"), 1);
  // This has to stop the test on failure, because the next line takes the pool's first entry,
  // which is also expected to be the one that played.
  ASSERT_EQ(Sparkles(), 1);
  GameObject& sparkle = Pool()[0]->gameObject();
  EXPECT_TRUE(sparkle.activeSelf());
  EXPECT_THAT(sparkle.transform().position(), Near(Vector3{0, 0, -3}));
  Seconds(1);
  EXPECT_FALSE(sparkle.activeSelf()) << "free again after its play";
  Seconds(1);
  EXPECT_EQ(outcome, "won") << "a coin block is no obstacle";
  EXPECT_EQ(Coins(), 105);
}

TEST_F(CoinBlockTest, TwoDogsReachingTheBlockTogetherCollectItOnce) {
  // The two routes mirror each other and are equally long, so the dogs arrive together. At x -0.5
  // and 0.5, each 0.9 across, they pass with 0.1 between them and do not collide, yet both reach
  // the block. A block that stayed collectable until the end of the frame would pay 10 here.
  LoadContent(LevelText()
                  .Dog("Male", -0.5f, -6)
                  .Dog("Male", 0.5f, -6)
                  .Home("Male", -3.5f, 6)
                  .Home("Male", 3.5f, 6)
                  .Object(R"({"CoinBlock": {"position": [0, 0]}})"));
  Frames(2);
  Draw({{-0.5f, -6, 0}, {-0.5f, 0, 0}, {-3.5f, 6, 0}});
  Draw({{0.5f, -6, 0}, {0.5f, 0, 0}, {3.5f, 6, 0}});
  Seconds(3);
  EXPECT_EQ(outcome, "won");
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(audio.Count("one-shot coin"), 1);
}

TEST_F(CoinBlockTest, WithEverySparkleBusyTheBlockStillPays) {
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(R"({"CoinBlock": {"position": [0, 0]}})"));
  Frames(2);
  Draw({{0, -6, 0}, {0, 6, 0}});
  // The wait ends just short of the block. Filling the pool earlier would let some sparkles finish
  // and be free again by the time the dog arrives.
  for (int i = 0; i < 100 && UnitAt(0).transform().position().y < -1.2f; ++i) Frames(1);
  for (std::size_t i = 0; i < Pool().size(); ++i) CollectEffect::instance->SpawnEffectCoin({4, 8, 0});
  ASSERT_EQ(Sparkles(), static_cast<int>(Pool().size()));
  ASSERT_EQ(Coins(), 100);
  // Stops on the frame that pays, before the busy sparkles can run out; the checks below then see
  // the pool as the block found it.
  for (int i = 0; i < 100 && Coins() == 100; ++i) Frames(1);
  EXPECT_EQ(Coins(), 105);
  EXPECT_EQ(Sparkles(), static_cast<int>(Pool().size())) << "no sparkle shown";
  for (const Ref<ParticleSystem>& p : Pool()) EXPECT_THAT(p->transform().position(), Near(Vector3{4, 8, -3}));
}

// A coin counter that writes down what it is asked to show and credits nothing itself.
class ShownCoins final : public CoinCounter {
 public:
  std::vector<int> shown;
  void UpdateCoinNoAnim(int delta) override { shown.push_back(delta); }
};

enum class LevelCounter { None, Alive, Gone };
struct CounterCase {
  const char* name;
  LevelCounter counter;
  std::vector<int> shown;  // what the counter was asked to show
  int coins;               // the player's, from 100
};

// GoogleTest finds this by the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const CounterCase& c, std::ostream* out) { *out << c.name; }

class CoinCounterTest : public CoinBlockTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CoinCounterTest, TheCoinsGoThroughTheLevelsCounterOrStraightToThePlayer) {
  const CounterCase& c = GetParam();
  Level& level =
      LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(R"({"CoinBlock": {"position": [0, 0]}})"));
  ShownCoins* counter = nullptr;
  if (c.counter != LevelCounter::None) {
    BuildScope scope(host.engine());
    counter = &GameObject::Create("Overlay").AddComponent<ShownCoins>();
    level.SetCoinCounter(counter);
  }
  std::vector<int> shown;
  Frames(2);
  // The counter is destroyed after the level was given it, and a frame passes before the dog sets
  // off. The local pointer is cleared because the object behind it must not be read later on.
  if (c.counter == LevelCounter::Gone) {
    host.engine().Destroy(&counter->gameObject());
    Frames(1);
    counter = nullptr;
  }
  Draw({{0, -6, 0}, {0, 6, 0}});
  Seconds(2.5f);
  ASSERT_EQ(outcome, "won");
  // Without a living counter the list stays empty, so for those cases it is the coin total, 105
  // against 100, that tells where the coins went.
  if (counter != nullptr) shown = counter->shown;
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(Coins(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(
    EveryCounter, CoinCounterTest,
    ::testing::Values(CounterCase{"NoCounterCreditsThePlayer", LevelCounter::None, {}, 105},
                      // The counter credits the player itself; this one does not.
                      CounterCase{"TheCounterTakesTheCoins", LevelCounter::Alive, {5}, 100},
                      CounterCase{"ACounterGoneBeforeTheCoinsCreditsThePlayer", LevelCounter::Gone, {}, 105}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelContentFixture, TheFightCloudPlaysItsSoundTheFirstTimeItIsShown) {
  LoadContent(LevelText().Dog("Male", 0, -6).Home("Male", 0, 6));
  Frames(1);
  GameObject& cloud = *UnitAt(0).gameObject().Find("Cloud");
  ASSERT_FALSE(cloud.activeSelf());
  EXPECT_EQ(audio.Count("play fight"), 0);
  // No frame is stepped between these calls, so the sound has to start within the first
  // SetActive(true) itself, and showing the cloud again must not repeat it.
  cloud.SetActive(true);
  cloud.SetActive(false);
  cloud.SetActive(true);
  EXPECT_EQ(audio.Count("play fight"), 1);
}

}  // namespace
}  // namespace woffin::testing
