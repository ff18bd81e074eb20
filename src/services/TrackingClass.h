#pragma once
// Builds the game's structured analytics events (level progress, advert steps, coin income) and
// pushes the two user properties after each one. Every sender in the game goes through here or
// through the analytics service directly; the event and parameter names are the ones the
// dashboards are built on, so they are spelled exactly as the reports expect.

#include <string>
#include <string_view>

namespace woffin {

// The advert kind reported with "ad_tracking" (sent as its name).
enum class AdsType { force_ads = 0, ads_reward = 1, banner = 2 };

std::string_view ToString(AdsType type);

// Reasons written into TrackingClass::failreason by whatever ended the level.
namespace FailReason {
inline constexpr std::string_view hitCar = "hit_car";
inline constexpr std::string_view hitEnemy = "hit_enermy";
inline constexpr std::string_view hitRock = "hit_rock";
inline constexpr std::string_view hitTrapOrWall = "hit_trap/wall";
inline constexpr std::string_view hitDog = "hit_dog";
}  // namespace FailReason

class TrackingClass {
 public:
  // What ended the last level; sent with the next "lose" event. Never reset, so a loss without a
  // cause of its own repeats the previous reason.
  static inline std::string failreason;

  // level_tracking "start" with the given level number.
  static void LevelStartTracking(int level, bool bonusLv);
  // level_tracking "action": a level button ("hint_btn", "skip_btn", "btn_replay").
  static void LevelActionTracking(const std::string& btn, bool bonusLv);
  // level_tracking "end": "win" or "lose" with its reason.
  static void LevelEndTracking(const std::string& reason, bool isWin, bool bonusLv);
  // ad_tracking: one step of an advert at a position.
  static void AdsTracking(AdsType type, const std::string& name, const std::string& result, bool removeads);
  // coin_tracking: coins coming in or going out.
  static void CoinTracking(const std::string& type, const std::string& position, const std::string& item,
                           const std::string& value);
  // Sets "level_max" and "time_play".
  static void UpdateAndPushUserProperties();
};

}  // namespace woffin
