#pragma once
// The advertising account values: the mediation SDK key, the two advert unit identifiers and the
// mediation platform's name reported with every paid impression; the ad network's three unit
// identifiers (bottom banner, medium rectangle, app-open advert), its name reported with its
// impressions and the one development device registered for its test adverts and consent
// debugging; beside them the game's own
// pages the screens link to: the privacy policy (the menu's privacy button, which covers what the
// adverts collect), the cross-promotion page (the fail panel's "More games"), the game's store
// page (the rating popup) and the support address (the options panel's mail). They are settings
// of the account, shipped in assets/ads/ads.json, never written in code:
//
//   { "sdkKey": "...", "interstitialUnitId": "...", "rewardedUnitId": "...", "platformName": "...",
//     "privacyPolicyLink": "https://...", "moreGamesLink": "https://...",
//     "bannerUnitId": "...", "rectangleUnitId": "...", "appOpenUnitId": "...", "networkName": "...",
//     "testDeviceId": "...",
//     "storeLink": "https://...", "supportMail": "name@example.com" }

#include <optional>
#include <string>
#include <string_view>

namespace woffin {

struct AdsAccount {
  std::string sdkKey;
  std::string interstitialUnitId;
  std::string rewardedUnitId;
  std::string platformName;
  // Empty in an account built in code: the buttons then open nothing.
  std::string privacyPolicyLink{};
  std::string moreGamesLink{};
  std::string bannerUnitId{};
  std::string rectangleUnitId{};
  std::string appOpenUnitId{};
  std::string networkName{};
  std::string testDeviceId{};
  std::string storeLink{};
  std::string supportMail{};
};

// The account in the file at `path`, or nothing with `error` naming the file and what is wrong:
// unreadable or over 64 KiB, not JSON, not an object, or each member that is missing, empty, not
// text, repeated or unknown. Every fault in the text is placed by its line and column (a missing
// member at the object that lacks it). The store page must be an http or https address, and the
// support address a plain mail address (one "@" between letters, digits and ".-_+"), so that
// the links built from them open as they read.
std::optional<AdsAccount> ReadAdsAccount(const std::string& path, std::string& error);
std::optional<AdsAccount> ParseAdsAccount(std::string_view text, const std::string& path, std::string& error);

}  // namespace woffin
