// What a thrown-away line shows and sounds like, drawn with the finger: its strokes flash in the
// refusal colour and shake where they were, then fade; the refusal sound plays once; a home that
// refused it shakes its pictures, comes back to rest and shows why (a crossed badge, a padlock);
// a barrier that cut it flashes where it cut. The rules are untouched: the line object is gone at
// once, the home stays free, and its collider never moves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/RefusedLineFeedback.h"
#include "level_content/LevelContentFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"

namespace woffin::testing {
namespace {

struct RefusedLineCase {
  const char* name;
  LevelText level;
  std::vector<std::vector<Vector3>> draws;  // the finger's strokes; the last one is judged
  bool refused;                             // the last line is thrown away
  int shakenHome;                           // index of the home that shakes; -1: none
  std::size_t strokes;                      // strokes in the flashing copy (segment included)
  const char* badge;                        // the picture shown beside the refusing home; "" none
  bool cut;                                 // a burst flashes on the barrier
};

void PrintTo(const RefusedLineCase& c, std::ostream* os) { *os << c.name; }

const Vector3 kMiddleDog{0, -6, 0};

float ColourGap(const Color& a, const Color& b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }
const Vector3 kMiddleHome{0, 6, 0};

std::vector<RefusedLineCase> Cases() {
  return {
      {"home of the other gender", LevelText().Dog("Male", 0, -6).Home("Female", 0, 6), {{kMiddleDog, kMiddleHome}}, true, 0,
       1, "effects/refused_wrong_home", false},
      {"home already taken", LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Home("Male", 0, 6),
       {{{-3, -6, 0}, kMiddleHome}, {{3, -6, 0}, kMiddleHome}}, true, 0, 1, "effects/refused_taken_home", false},
      {"home for both already taken", LevelText().Dog("Male", -3, -6).Dog("Female", 3, -6).Home("Universal", 0, 6),
       {{{-3, -6, 0}, kMiddleHome}, {{3, -6, 0}, kMiddleHome}}, true, 0, 1, "effects/refused_taken_home", false},
      {"cut by a barrier over a matching home",
       LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(
           R"({"Barrier": {"position": [0, 0], "size": [4, 0.6]}})"),
       {{kMiddleDog, kMiddleHome}}, true, -1, 2, "", true},
      {"released on the grass", LevelText().Dog("Male", 0, -6).Home("Male", 0, 6), {{kMiddleDog, {3, 0, 0}}}, true, -1,
       1, "", false},
      {"accepted: nothing of the kind", LevelText().Dog("Male", 0, -6).Dog("Female", 3, -6).Home("Male", 0, 6),
       {{kMiddleDog, kMiddleHome}}, false, -1, 0, "", false},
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
  RefusedLineFeedback& Component() { return *Feedback().GetComponent<RefusedLineFeedback>(); }
  std::vector<LineRenderer*> FadingStrokes() { return Feedback().GetComponentsInChildren<LineRenderer>(false); }
  // The effects' pictures shown under the feedback, by picture id.
  std::vector<std::string> Pictures() {
    std::vector<std::string> ids;
    for (SpriteRenderer* s : Feedback().GetComponentsInChildren<SpriteRenderer>(false)) ids.push_back(s->sprite());
    return ids;
  }
  static float Alpha(const LineRenderer& stroke) { return stroke.colorGradient().keys().front().color.a; }
  static Color Colour(const LineRenderer& stroke) { return stroke.colorGradient().keys().front().color; }
};

TEST_P(RefusedLineTest, TheRefusalFlashesShowsWhySoundsAndShakesWithoutChangingTheRules) {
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

  const RefusedLineFeedback& feedback = Component();
  const std::vector<LineRenderer*> fading = FadingStrokes();
  if (!c.refused) {
    EXPECT_TRUE(UnitAt(dog).PathAlreadyExist());
    EXPECT_TRUE(fading.empty());
    EXPECT_TRUE(Pictures().empty());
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
      // Where the line was, moved only sideways by the shake.
      const float shift = copy.front().x - drawn[i].front().x;
      EXPECT_LE(std::fabs(shift), RefusedLineFeedback::kStrokeShake);
      for (std::size_t k = 0; k < drawn[i].size(); ++k) {
        EXPECT_NEAR(copy[k].x - drawn[i][k].x, shift, 1e-4f);
        EXPECT_EQ(copy[k].y, drawn[i][k].y);
      }
      EXPECT_EQ(Alpha(*fading[i]), 1.0f) << "at full strength while it flashes";
      EXPECT_LT(ColourGap(Colour(*fading[i]), feedback.refusalColor), 0.5f) << "in the refusal colour";
    }
  }

  // Frame by frame from the release, for the length of the whole show: the homes' pictures, the
  // strokes' colour and sideways shift, and the copy half-way through its fade.
  const float fadeHalf = RefusedLineFeedback::kFlashDuration + RefusedLineFeedback::kFadeDuration / 2;
  const int halfFade = static_cast<int>(std::lround(fadeHalf / kFrame)) - 1;
  std::vector<float> swing(homes.size(), 0);
  float strokeSwing = 0, darkest = 1, brightest = 0;
  bool badgeSeen = false, cutSeen = false;
  for (int f = 0; (f + 1) * kFrame < RefusedLineFeedback::kBadgeDuration + 0.1f; ++f) {
    const std::vector<LineRenderer*> now = FadingStrokes();
    if (c.refused && (f + 1) * kFrame < RefusedLineFeedback::kFlashDuration) {
      EXPECT_EQ(now.size(), c.strokes) << "still flashing " << (f + 1) * kFrame << " s after the release";
      for (LineRenderer* r : now) {
        EXPECT_EQ(Alpha(*r), 1.0f);
        darkest = std::min(darkest, Colour(*r).g);
        brightest = std::max(brightest, Colour(*r).g);
        strokeSwing = std::max(strokeSwing, std::fabs(r->positions().front().x - drawn.front().front().x));
      }
    }
    if (c.refused && f == halfFade) {
      EXPECT_EQ(now.size(), c.strokes);
      for (LineRenderer* r : now) {
        EXPECT_GT(Alpha(*r), 0.3f);
        EXPECT_LT(Alpha(*r), 0.7f) << "half-way through the fade";
      }
    }
    const std::vector<std::string> pictures = Pictures();
    badgeSeen |= *c.badge != 0 && std::count(pictures.begin(), pictures.end(), c.badge) == 1;
    cutSeen |= std::count(pictures.begin(), pictures.end(), "effects/refused_cut") == 1;
    for (const std::string& id : pictures)
      EXPECT_TRUE(id == c.badge || (c.cut && id == "effects/refused_cut")) << id << " is not this refusal's";
    for (std::size_t i = 0; i < homes.size(); ++i) {
      const Vector3 at = homes[i]->gameObject().Find("Picture")->transform().localPosition();
      swing[i] = std::max(swing[i], std::fabs(at.x - pictureRest[i].x));
      EXPECT_EQ(homes[i]->transform().localPosition(), homeRest[i]) << "the home's collider never moves";
    }
    Frames(1);
  }
  if (c.refused) {
    EXPECT_GT(strokeSwing, RefusedLineFeedback::kStrokeShake / 2) << "the strokes shook";
    EXPECT_GT(brightest - darkest, 0.1f) << "the strokes flashed";
  }
  EXPECT_EQ(badgeSeen, *c.badge != 0) << "the badge beside the home";
  EXPECT_EQ(cutSeen, c.cut) << "the burst on the barrier";
  for (std::size_t i = 0; i < homes.size(); ++i) {
    if (static_cast<int>(i) == c.shakenHome) EXPECT_GT(swing[i], RefusedLineFeedback::kShakeAmplitude / 2) << i;
    else EXPECT_EQ(swing[i], 0.0f) << "home " << i << " did not refuse";
    EXPECT_EQ(homes[i]->gameObject().Find("Picture")->transform().localPosition(), pictureRest[i]) << "back at rest";
  }
  EXPECT_TRUE(FadingStrokes().empty()) << "the copy is gone once faded";
  EXPECT_TRUE(Feedback().children().empty()) << "badges and bursts too";
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusedLineTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  std::string name = info.param.name;
  std::replace_if(name.begin(), name.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
  return name;
});

}  // namespace
}  // namespace woffin::testing
