// What a thrown-away line shows and sounds like, drawn with the finger: its strokes fade out
// where they were, the refusal sound plays once, a home that refused it shakes its pictures and
// comes back to rest. The rules are untouched: the line object is gone at once, the home stays
// free, and its collider never moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/RefusedLineFeedback.h"
#include "level_content/LevelContentFixture.h"
#include "platform/render/LineRenderer.h"

namespace woffin::testing {
namespace {

struct RefusedLineCase {
  const char* name;
  LevelText level;
  std::vector<std::vector<Vector3>> draws;  // the finger's strokes; the last one is judged
  bool refused;                             // the last line is thrown away
  int shakenHome;                           // index of the home that shakes; -1: none
  std::size_t strokes;                      // strokes in the fading copy (segment included)
};

void PrintTo(const RefusedLineCase& c, std::ostream* os) { *os << c.name; }

const Vector3 kMiddleDog{0, -6, 0};
const Vector3 kMiddleHome{0, 6, 0};

std::vector<RefusedLineCase> Cases() {
  return {
      {"home of the other gender", LevelText().Dog("Male", 0, -6).Home("Female", 0, 6), {{kMiddleDog, kMiddleHome}}, true, 0,
       1},
      {"home already taken", LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Home("Male", 0, 6),
       {{{-3, -6, 0}, kMiddleHome}, {{3, -6, 0}, kMiddleHome}}, true, 0, 1},
      {"cut by a barrier over a matching home",
       LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(
           R"({"Barrier": {"position": [0, 0], "size": [4, 0.6]}})"),
       {{kMiddleDog, kMiddleHome}}, true, -1, 2},
      {"released on the grass", LevelText().Dog("Male", 0, -6).Home("Male", 0, 6), {{kMiddleDog, {3, 0, 0}}}, true, -1,
       1},
      {"accepted: nothing of the kind", LevelText().Dog("Male", 0, -6).Dog("Female", 3, -6).Home("Male", 0, 6),
       {{kMiddleDog, kMiddleHome}}, false, -1, 0},
  };
}

class RefusedLineTest : public LevelContentFixture, public ::testing::WithParamInterface<RefusedLineCase> {
 protected:
  RefusedLineTest() {
    AudioCatalogue catalogue;
    catalogue.config = {{AudioClipId::nope, "nope"}, {AudioClipId::buttonClick, "button_click"}};
    catalogue.musicClip = "music";
    CreateAudioManager(catalogue);
  }
  GameObject& Feedback() { return *host.engine().Find("Gameplay")->Find("RefusedLines"); }
  std::vector<LineRenderer*> FadingStrokes() { return Feedback().GetComponentsInChildren<LineRenderer>(false); }
  float Alpha(const LineRenderer& stroke) { return stroke.colorGradient().keys().front().color.a; }
};

TEST_P(RefusedLineTest, TheRefusalFadesSoundsAndShakesWithoutChangingTheRules) {
  const RefusedLineCase& c = GetParam();
  LoadContent(c.level);
  Frames(2);
  std::vector<ToiletEditor*> homes = level->gameObject().GetComponentsInChildren<ToiletEditor>();
  std::vector<Vector3> pictureRest, homeRest;
  for (ToiletEditor* home : homes) {
    homeRest.push_back(home->transform().localPosition());
    pictureRest.push_back(home->gameObject().Find("Picture")->transform().localPosition());
  }
  for (std::size_t i = 0; i + 1 < c.draws.size(); ++i) Draw(c.draws[i]);
  const std::size_t linesBefore = Lines().size();
  const std::size_t dog = c.draws.size() - 1;  // each stroke starts on the next dog
  const std::vector<Vector3>& last = c.draws.back();

  Press(last.front());
  for (std::size_t i = 1; i < last.size(); ++i) MoveTo(last[i - 1], last[i]);
  // The drawn strokes as they are on screen just before the release.
  std::vector<std::vector<Vector3>> drawn;
  std::vector<float> drawnAlpha;
  for (LineRenderer* r : UnitAt(dog).LinePath()->gameObject().GetComponentsInChildren<LineRenderer>(false)) {
    if (r->positionCount() == 0) continue;
    drawn.push_back(r->positions());
    drawnAlpha.push_back(Alpha(*r));
  }
  audio.commands.clear();
  host.pointer().ReleaseAt(last.back());
  Frames(1);

  const std::vector<LineRenderer*> fading = FadingStrokes();
  if (!c.refused) {
    EXPECT_TRUE(UnitAt(dog).PathAlreadyExist());
    EXPECT_TRUE(fading.empty());
    EXPECT_EQ(audio.Count("one-shot nope"), 0);
  } else {
    // The rules as they were: the line object is destroyed at once and the dog holds none.
    EXPECT_FALSE(UnitAt(dog).PathAlreadyExist());
    EXPECT_EQ(Lines().size(), linesBefore);
    for (std::size_t i = 0; i < homes.size(); ++i)
      EXPECT_EQ(homes[i]->isLined, c.draws.size() > 1 && i == 0) << "a refusal takes no home";
    EXPECT_EQ(audio.Count("one-shot nope"), 1);

    ASSERT_EQ(fading.size(), c.strokes);
    for (std::size_t i = 0; i < fading.size(); ++i) {
      // The release's own physics step may have added the last point once more.
      const std::vector<Vector3>& copy = fading[i]->positions();
      ASSERT_GE(copy.size(), drawn[i].size());
      EXPECT_TRUE(std::equal(drawn[i].begin(), drawn[i].end(), copy.begin())) << "the copy lies where the line was";
      EXPECT_GT(Alpha(*fading[i]), 0.8f * drawnAlpha[i]) << "just begun to fade";
      EXPECT_LT(Alpha(*fading[i]), drawnAlpha[i]);
    }
  }

  // Frame by frame from the release, for the length of a shake: the homes' pictures, and the
  // fading copy half-way through its fade.
  const int halfFade = static_cast<int>(std::lround(RefusedLineFeedback::kFadeDuration / 2 / kFrame));
  std::vector<float> swing(homes.size(), 0);
  for (int f = 0; f * kFrame < RefusedLineFeedback::kShakeDuration + 0.1f; ++f) {
    if (c.refused && f == halfFade) {
      const std::vector<LineRenderer*> halfWay = FadingStrokes();
      EXPECT_EQ(halfWay.size(), c.strokes);
      for (std::size_t i = 0; i < halfWay.size() && i < drawnAlpha.size(); ++i) {
        EXPECT_GT(Alpha(*halfWay[i]), 0.3f * drawnAlpha[i]);
        EXPECT_LT(Alpha(*halfWay[i]), 0.7f * drawnAlpha[i]) << "half-way";
      }
    }
    for (std::size_t i = 0; i < homes.size(); ++i) {
      const Vector3 at = homes[i]->gameObject().Find("Picture")->transform().localPosition();
      swing[i] = std::max(swing[i], std::fabs(at.x - pictureRest[i].x));
      EXPECT_EQ(homes[i]->transform().localPosition(), homeRest[i]) << "the home's collider never moves";
    }
    Frames(1);
  }
  for (std::size_t i = 0; i < homes.size(); ++i) {
    if (static_cast<int>(i) == c.shakenHome) EXPECT_GT(swing[i], RefusedLineFeedback::kShakeAmplitude / 2) << i;
    else EXPECT_EQ(swing[i], 0.0f) << "home " << i << " did not refuse";
    EXPECT_EQ(homes[i]->gameObject().Find("Picture")->transform().localPosition(), pictureRest[i]) << "back at rest";
  }
  EXPECT_TRUE(FadingStrokes().empty()) << "the copy is gone once faded";
  EXPECT_TRUE(Feedback().children().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusedLineTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.name;
  std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return name;
});

}  // namespace
}  // namespace woffin::testing
