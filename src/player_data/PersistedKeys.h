#pragma once
// Every key the game keeps in its two stores, with the feature that owns it. Features use these
// names instead of spelling the keys again.

namespace woffin::keys {

// Preferences store.
inline constexpr const char* PlayerData = "PlayerData";            // JSON text of PlayerData
inline constexpr const char* PlayerLevelData = "PlayerLevelData";  // JSON text of PlayerLevelData
inline constexpr const char* PlayerSkinData = "PlayerSkinData";    // JSON text of PlayerSkinData
inline constexpr const char* Setting = "Setting";                  // JSON text of DataSetting
inline constexpr const char* currentLanguage = "currentLanguage";  // int 0 to 5, language picker
inline constexpr const char* FirstSessionPass = "FirstSessionPass";  // int, ad manager
inline constexpr const char* TroasCache = "TroasCache";              // float, ad manager
inline constexpr const char* total_fullads = "total_fullads";        // int, ad manager
inline constexpr const char* total_rewardads = "total_rewardads";    // int, ad manager
inline constexpr const char* cpa_user_pass_lv44 = "cpa_user_pass_lv44";  // int, level sequence
inline constexpr const char* rw_skin_1 = "rw_skin_1";  // JSON text, lucky spin
inline constexpr const char* rw_skin_2 = "rw_skin_2";  // JSON text, lucky spin
inline constexpr const char* rw_spin_pending = "rw_spin_pending";  // int, lucky spin: segment of an unpaid turn
inline constexpr const char* text = "text";            // int, notifications

// Save-file store.
inline constexpr const char* currentFreeCoinStep = "currentFreeCoinStep";        // int, free coins
inline constexpr const char* lasttimeFinish = "lasttimeFinish";                  // long ticks, free coins
inline constexpr const char* remainingTimeRemoveAds = "remainingTimeRemoveAds";  // long ticks of the end
inline constexpr const char* currentRemoveAdsStep = "currentRemoveAdsStep";      // int, ad-free offer
inline constexpr const char* currentDailyBonusDay = "currentDailyBonusDay";      // int, daily bonus
inline constexpr const char* lastReceiveDailyBonusTime = "lastReceiveDailyBonusTime";  // datetime, daily bonus
inline constexpr const char* Rate = "Rate";                // int, rating
inline constexpr const char* IndexNewSkin = "IndexNewSkin";  // int, new-skin popup
inline constexpr const char* first_init = "first_init";    // int, loading screen
inline constexpr const char* Husky = "Husky";              // int, loading screen (skin card owned)
inline constexpr const char* Shiba = "Shiba";
inline constexpr const char* activeHusky = "activeHusky";  // int, loading screen (skin card active)
inline constexpr const char* activeShiba = "activeShiba";
// Written by the older version of the game and read only by the migration; besides these,
// one int per character and house skin under the catalogue entry's skinName.
inline constexpr const char* Level = "Level";
inline constexpr const char* Male = "Male";
inline constexpr const char* Female = "Female";
inline constexpr const char* House = "House";

}  // namespace woffin::keys
