// The wheel as the real renderer draws it: standing at the stop angle of segment i, the picture
// under the pointer is segment i's. Each picture's colour at the probe point (under the pointer,
// at the icons' distance from the centre) is learnt first by giving every segment that picture;
// then each segment in turn is turned under the pointer and the probe must match its picture.

#include <cmath>
#include <map>

#include "SpinFixture.h"
#include "platform/sdl/Offscreen.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiMotion.h"
#include "platform/assets/AssetsDirectory.h"

namespace woffin::spin_test {
namespace {

float Distance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

class SpinWheelRender : public SpinTest {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    SpinTest::SetUp();
    Open();
    ASSERT_TRUE(renderer.ok());
  }

  // Under the pointer's tip, at the icons' distance above the wheel's centre; in pixels.
  std::pair<int, int> Probe() {
    const auto& wheel = *Object(std::string(kPopup) + "/Frame/Wheel").GetComponent<RectTransform>();
    const auto& pointer = *Object(std::string(kPopup) + "/Frame/Wheel/Pointer").GetComponent<RectTransform>();
    const Vector2 centre = CanvasPositionOf(wheel);
    const Vector2 tip = CanvasPositionOf(pointer);  // the pointer's pivot is its tip's column
    const float iconDistance = wheel.sizeDelta().y * 0.32f;
    const float pixelsPerUnit = static_cast<float>(kHeight) / 1920.0f;
    return {static_cast<int>(tip.x * pixelsPerUnit), kHeight - static_cast<int>((centre.y + iconDistance) * pixelsPerUnit)};
  }

  Color ProbeAt(float angle) {
    spin().spinWheel->transform().SetLocalEulerAngles({0, 0, angle});
    renderer.Render(host.engine());
    const auto [x, y] = Probe();
    return renderer.PixelAt(x, y);
  }

  // The probe's colour of each distinct picture of `icons` with the wheel at `angle`, every
  // segment showing that picture (so that what shows through a picture is the same); the
  // pictures must look different there.
  std::map<std::string, Color> LearnPictures(const std::vector<std::string>& icons, float angle) {
    std::map<std::string, Color> colours;
    for (const std::string& icon : icons) {
      if (colours.contains(icon)) continue;
      spin().SetWheel({spin().spinRewards, std::vector<std::string>(kSpinSegments, icon)});
      colours[icon] = ProbeAt(angle);
    }
    for (const auto& [a, ca] : colours)
      for (const auto& [b, cb] : colours) {
        if (a < b) {
          EXPECT_GT(Distance(ca, cb), 0.2f) << a << " and " << b << " look alike at the probe";
        }
      }
    return colours;
  }

  void ExpectEachSegmentUnderThePointer(const SpinWheelData& wheel) {
    for (int i = 0; i < kSpinSegments; ++i) {
      const float stop = PopupSpin::StopAngle(i) - PopupSpin::kTurnDegrees;
      const auto colours = LearnPictures(wheel.icons, stop);
      spin().SetWheel(wheel);
      const Color seen = ProbeAt(stop);
      std::string nearest;
      float best = 1e9f;
      for (const auto& [icon, colour] : colours)
        if (const float d = Distance(seen, colour); d < best) best = d, nearest = icon;
      EXPECT_EQ(nearest, wheel.icons[static_cast<std::size_t>(i)]) << "segment " << i;
      EXPECT_LT(best, 0.1f) << "segment " << i;
    }
  }

  // A point of the wheel picture between the cap and the values, `clockwise` degrees from the
  // top; in pixels.
  std::pair<int, int> WedgePoint(float clockwise) {
    const auto& wheel = *Object(std::string(kPopup) + "/Frame/Wheel").GetComponent<RectTransform>();
    const Vector2 centre = CanvasPositionOf(wheel);
    const float r = wheel.sizeDelta().y * 0.12f, a = clockwise * 3.14159265f / 180;
    const float pixelsPerUnit = static_cast<float>(kHeight) / 1920.0f;
    return {static_cast<int>((centre.x + r * std::sin(a)) * pixelsPerUnit),
            kHeight - static_cast<int>((centre.y + r * std::cos(a)) * pixelsPerUnit)};
  }

  OffscreenRenderer renderer{kWidth, kHeight, AssetsDirectory() + "/art"};
};

TEST_F(SpinWheelRender, EightDistinctPicturesEachStopUnderThePointer) {
  SpinWheelData wheel = EvenWheel();
  wheel.icons = {"ui/round_blue", "ui/round_pink", "ui/round_green", "ui/round_orange",
                 "ui/round_grey", "ui/coin",      "ui/panel",       "rewards/prize_ticket"};
  wheel.icons[3] = "dogs/male_0/preview";
  ExpectEachSegmentUnderThePointer(wheel);
}

// The wheel picture turns with the segments: standing at segment i's stop, the colour under the
// pointer is the one the upright wheel shows 45·i degrees clockwise from the top.
TEST_F(SpinWheelRender, TheTurnedWheelPictureShowsSegmentIUnderThePointer) {
  spin().spinWheel->transform().SetLocalEulerAngles({0, 0, 0});
  renderer.Render(host.engine());
  std::vector<Color> upright;
  for (int i = 0; i < kSpinSegments; ++i) {
    const auto [x, y] = WedgePoint(PopupSpin::StopAngle(i));
    upright.push_back(renderer.PixelAt(x, y));
  }
  for (int i = 0; i < kSpinSegments; ++i)
    for (int j = i + 1; j < kSpinSegments; ++j) EXPECT_GT(Distance(upright[i], upright[j]), 0.2f) << i << ", " << j;
  for (int i = 0; i < kSpinSegments; ++i) {
    spin().spinWheel->transform().SetLocalEulerAngles({0, 0, PopupSpin::StopAngle(i) - PopupSpin::kTurnDegrees});
    renderer.Render(host.engine());
    const auto [x, y] = WedgePoint(0);
    EXPECT_LT(Distance(renderer.PixelAt(x, y), upright[static_cast<std::size_t>(i)]), 0.05f) << "segment " << i;
  }
}

TEST_F(SpinWheelRender, TheShippedWheelStopsEachSegmentUnderThePointer) {
  std::string error;
  const auto wheel = ReadSpinWheel(SpinWheelPath(AssetsDirectory()), AssetsDirectory() + "/art", error);
  ASSERT_TRUE(wheel) << error;
  ExpectEachSegmentUnderThePointer(*wheel);
}

}  // namespace
}  // namespace woffin::spin_test
