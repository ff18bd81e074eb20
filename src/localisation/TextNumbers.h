#pragma once
// The numbers of the screen texts in the language tables (assets/languages/*.json), by what
// they say in English. Numbers 1, 11, 25 to 28 and 40 are the ones the game's own text
// building uses: the level word, the caption when every skin is owned, the lucky wheel's
// prizes and the bonus-level label.

namespace woffin::texts {

inline constexpr int kLevelWord = 1;  // Level
inline constexpr int kLoading = 2;  // Loading {0} %
inline constexpr int kPlay = 3;  // PLAY
inline constexpr int kShop = 4;  // Shop
inline constexpr int kLevels = 5;  // Levels
inline constexpr int kDaily = 6;  // Daily
inline constexpr int kCoinsButton = 7;  // Coins
inline constexpr int kTop = 8;  // Top
inline constexpr int kOptions = 9;  // Options
inline constexpr int kNoAds = 10;  // No ads
inline constexpr int kEverySkinOwned = 11;  // You own every skin!
inline constexpr int kPrivacy = 12;  // Privacy
inline constexpr int kVersion = 13;  // Version: {0}
inline constexpr int kMenu = 14;  // Menu
inline constexpr int kRetry = 15;  // Retry
inline constexpr int kHint = 16;  // Hint
inline constexpr int kSkip = 17;  // Skip
inline constexpr int kSetup = 18;  // Setup
inline constexpr int kLevelComplete = 19;  // Level complete!
inline constexpr int kYourReward = 20;  // Your reward
inline constexpr int kWatchAd = 21;  // Watch ad
inline constexpr int kContinue = 22;  // Continue
inline constexpr int kLevelFailed = 23;  // Level failed
inline constexpr int kTryAgain = 24;  // Ouch! Try again?
inline constexpr int kSpinCoins = 25;  // Coins
inline constexpr int kSpinSkin = 26;  // A new skin!
inline constexpr int kSpinHints = 27;  // Hints
inline constexpr int kSpinTicket = 28;  // Spins
inline constexpr int kSkipLevel = 29;  // Skip level
inline constexpr int kMoreGames = 30;  // More games
inline constexpr int kBonusLevelTitle = 31;  // Bonus level!
inline constexpr int kBonusOffer = 32;  // Watch an ad to play
inline constexpr int kPlayBonus = 33;  // Play bonus
inline constexpr int kNoThanks = 34;  // No thanks
inline constexpr int kWellDone = 35;  // Well done!
inline constexpr int kEveryLevelPassed = 36;  // You have passed
inline constexpr int kClose = 37;  // Close
inline constexpr int kSelectLevel = 38;  // Select level
inline constexpr int kLeaderboard = 39;  // Leaderboard
inline constexpr int kBonusLevel = 40;  // Bonus Level
inline constexpr int kNoScores = 41;  // No scores yet
inline constexpr int kDailyBonus = 42;  // Daily bonus
inline constexpr int kDayNumber = 43;  // Day {0}
inline constexpr int kNextBonusIn = 44;  // Next bonus in
inline constexpr int kClaim = 45;  // Claim
inline constexpr int kFreeCoins = 46;  // Free coins
inline constexpr int kStepNumber = 47;  // Step {0}
inline constexpr int kAdvertPerStep = 48;  // Watch an advert for each step
inline constexpr int kClaimable = 49;  // Claimable
inline constexpr int kNotEnoughCoins = 50;  // Not enough coins
inline constexpr int kAdvertForCoins = 51;  // Watch an advert
inline constexpr int kAdFreeMinutes = 52;  // Each advert gives 10 minutes
inline constexpr int kLeftToday = 53;  // Left today:
inline constexpr int kWatch = 54;  // Watch
inline constexpr int kYouWon = 55;  // You won
inline constexpr int kCollect = 56;  // Collect
inline constexpr int kLuckySpin = 57;  // Lucky spin
inline constexpr int kFreeSpin = 58;  // Free spin
inline constexpr int kSpin = 59;  // Spin
inline constexpr int kProgressNotSaved = 60;  // Progress could not be saved
inline constexpr int kNoInternet = 61;  // No internet connection!
inline constexpr int kLanguage = 62;  // Language
inline constexpr int kGameName = 63;  // Woffin
inline constexpr int kAdMark = 64;  // AD
inline constexpr int kSkinProgress = 65;  // Skin progress
inline constexpr int kSkinProgressNote = 66;  // New skins are on their way.
inline constexpr int kShopNote = 67;  // The shop opens soon.
inline constexpr int kMusic = 68;  // Music
inline constexpr int kRateTitle = 69;  // Enjoying Woffin?
inline constexpr int kRateNote = 70;  // Tap the stars to rate us!
inline constexpr int kExitTitle = 71;  // Leaving?
inline constexpr int kExitNote = 72;  // Do you want to quit the game? Your progress is saved.
inline constexpr int kConnectToGoOn = 73;  // Connect to the internet to go on.

inline constexpr int kNewSkin = 74;  // New skin
inline constexpr int kNewSkinTitle = 75;  // New skin!
inline constexpr int kNext = 76;  // Next
inline constexpr int kGetIt = 77;  // GET IT
inline constexpr int kSelect = 78;  // SELECT
inline constexpr int kUsed = 79;  // USED
inline constexpr int kClosedEarly = 80;  // The advert was closed before its end: no reward

inline constexpr int kSound = 81;  // Sound
inline constexpr int kVibration = 82;  // Vibration
inline constexpr int kContactUs = 83;  // Contact us
inline constexpr int kRate = 84;  // Rate
inline constexpr int kLater = 85;  // Later
inline constexpr int kQuit = 86;  // Quit
inline constexpr int kStay = 87;  // Stay
inline constexpr int kOk = 88;  // OK

inline constexpr int kDogs = 89;  // Dogs
inline constexpr int kHouses = 90;  // Houses
inline constexpr int kBackgrounds = 91;  // Backgrounds
inline constexpr int kInUse = 92;  // In use
inline constexpr int kUse = 93;  // Use

}  // namespace woffin::texts
