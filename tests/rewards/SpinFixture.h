#pragma once
// The lucky wheel among the game's screens (ui/ScreensFixture.h) on a clock that stands still,
// with a wheel given in the test and a seeded draw. The record's catalogue has 4 character, 2
// house and 2 background skins; a new player owns characters 0 and 1, house 0 and background 0.

#include "platform/clock/Clock.h"
#include "rewards/PopupSpin.h"
#include "ui/ScreensFixture.h"

namespace woffin::spin_test {

inline constexpr const char* kPopup = "Screens/LuckySpin";

// Eight segments: coins 50, skin, hint 2, skin, coins 100, ticket 5, coins 200, hint 1, each of
// weight 1, with the shipped prize pictures.
inline SpinWheelData EvenWheel() {
  SpinWheelData wheel;
  const std::pair<ETypeSpinRW, int> segments[] = {
      {ETypeSpinRW::coin, 50}, {ETypeSpinRW::skin, 1},   {ETypeSpinRW::hint, 2}, {ETypeSpinRW::skin, 1},
      {ETypeSpinRW::coin, 100}, {ETypeSpinRW::ticket, 5}, {ETypeSpinRW::coin, 200}, {ETypeSpinRW::hint, 1}};
  for (const auto& [type, value] : segments) {
    wheel.rewards.push_back({type, value, 1});
    wheel.icons.push_back(type == ETypeSpinRW::coin ? "rewards/prize_coins"
                          : type == ETypeSpinRW::hint ? "rewards/prize_hint"
                          : type == ETypeSpinRW::ticket ? "rewards/prize_ticket"
                                                        : "dogs/male_0/preview");
  }
  return wheel;
}

class SpinTest : public ui_test::ScreensTest {
 protected:
  void SetUp() override {
    ui_test::ScreensTest::SetUp();
    spin().SetWheel(EvenWheel());
    spin().random = &random;
  }

  PopupSpin& spin() { return *screens.spin; }
  // Only `segment` can be drawn.
  void OnlySegment(int segment) {
    for (std::size_t i = 0; i < spin().spinRewards.size(); ++i)
      spin().spinRewards[i].rate = static_cast<int>(i) == segment ? 1.0f : 0.0f;
  }
  void Open() {
    spin().gameObject().SetActive(true);
    Seconds(0.6);
  }
  // One spin owned, the free button shown.
  void GiveFreeSpin() {
    player().spinCount = 1;
    spin().CheckFreeSpin();
  }
  float WheelAngle() { return spin().spinWheel->transform().localEulerAngles().z; }
  void SetToday(int year, int month, int day, int hour = 12) {
    clock.SetLocalNow(*DateTime::FromParts(year, month, day, hour, 0, 0));
  }
  DateTime LocalAt(int year, int month, int day, int hour) {
    return DateTime::Local(DateTime::FromParts(year, month, day, hour, 0, 0)->ticks(), 0);
  }

  ManualClock clock{*DateTime::FromParts(2027, 1, 31, 12, 0, 0, 0, DateTimeKind::Utc)};
  ScopedClock useClock{clock};
  Random random{42};
};

}  // namespace woffin::spin_test
