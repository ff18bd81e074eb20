// A refused line as the player sees it, drawn offscreen 0.1 s and 0.3 s after the release: the
// stroke is still there in the refusal colour, the home that refused shows its badge, and a
// barrier that cut the line shows its burst where it cut. Counted in pixels, against the same
// frame before anything was drawn.
//
// WOFFIN_REFUSAL_PICTURES=DIR also writes every frame counted here to DIR, to look at.

#include <cstdlib>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "level_content/LevelContentFixture.h"
#include "platform/sdl/Offscreen.h"

namespace woffin {
namespace {

// A pixel of the refusal red (the strokes flash between two reds; the badges and the burst are
// red too); the grass, the homes and the dogs' lines have nothing this red.
bool IsRefusalRed(const Color& c) { return c.r > 0.5f && c.g < 0.32f && c.b < 0.32f; }

struct Box {
  float x0, y0, x1, y1;  // world units
};

int RedPixels(const OffscreenRenderer& frame, const Box& box) {
  int n = 0;
  for (float y = box.y0; y <= box.y1; y += 0.04f)
    for (float x = box.x0; x <= box.x1; x += 0.04f)
      n += IsRefusalRed(frame.PixelAt(540 + static_cast<int>(x * 100), 960 - static_cast<int>(y * 100)));
  return n;
}

struct PictureCase {
  const char* name;
  testing::LevelText level;
  std::vector<std::vector<Vector3>> draws;  // earlier strokes accepted; the last one refused
  Box stroke;                               // where the refused stroke lies
  Box why;                                  // where the badge or the burst shows
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

std::vector<PictureCase> Cases() {
  using testing::LevelText;
  return {
      {"wrong_home", LevelText().Dog("Male", 0, -6).Home("Female", 0, 5), {{{0, -6, 0}, {0, 5, 0}}}, {-0.5f, -4, 0.5f, 3},
       {0.3f, 6, 1.8f, 7.6f}},
      {"taken_home", LevelText().Dog("Male", -3, -6).Dog("Male", 3, -6).Home("Male", 0, 5).Home("Male", 4, 5),
       {{{-3, -6, 0}, {0, 5, 0}}, {{3, -6, 0}, {3, 0, 0}, {0, 5, 0}}}, {2.6f, -4, 3.4f, -1}, {0.3f, 6, 1.8f, 7.6f}},
      {"cut_by_barrier",
       LevelText().Dog("Male", 0, -6).Home("Male", 0, 6).Object(R"({"Barrier": {"position": [0, 0], "size": [4, 0.6]}})"),
       {{{0, -6, 0}, {0, 6, 0}}}, {-0.5f, -4.5f, 0.5f, -1.5f}, {-0.6f, -0.9f, 0.6f, 0.1f}},
  };
}

class RefusalPictures : public testing::LevelContentFixture, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void SetUp() override { desktop_test::UseDummyDrivers(); }
  void Render(const std::string& moment) {
    frame.Render(host.engine());
    if (const char* dir = std::getenv("WOFFIN_REFUSAL_PICTURES"))
      frame.SavePng(std::string(dir) + "/" + GetParam().name + "-" + moment + ".png");
  }
  OffscreenRenderer frame{1080, 1920, desktop_test::ArtDir()};
};

TEST_P(RefusalPictures, TheRefusalShowsAtATenthAndThreeTenthsOfASecond) {
  const PictureCase& c = GetParam();
  LoadContent(c.level);
  Frames(2);
  Render("before");
  const int strokeBefore = RedPixels(frame, c.stroke), whyBefore = RedPixels(frame, c.why);
  for (std::size_t i = 0; i + 1 < c.draws.size(); ++i) Draw(c.draws[i]);
  const std::vector<Vector3>& last = c.draws.back();
  Press(last.front());
  for (std::size_t i = 1; i < last.size(); ++i) MoveTo(last[i - 1], last[i]);
  host.pointer().ReleaseAt(last.back());
  double elapsed = 0;
  for (const double at : {0.1, 0.3}) {
    for (; elapsed + 1e-6 < at; elapsed += kFrame) Frames(1);
    Render(std::to_string(static_cast<int>(at * 10)) + "-tenths");
    EXPECT_GT(RedPixels(frame, c.stroke), strokeBefore + 150) << "the stroke " << at << " s after the release";
    EXPECT_GT(RedPixels(frame, c.why), whyBefore + 60) << "why it was refused, " << at << " s after the release";
  }
  Seconds(1);
  Render("after");
  EXPECT_LT(RedPixels(frame, c.stroke), strokeBefore + 20) << "gone a second later";
  EXPECT_LT(RedPixels(frame, c.why), whyBefore + 20);
}

INSTANTIATE_TEST_SUITE_P(EveryRefusal, RefusalPictures, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace woffin
