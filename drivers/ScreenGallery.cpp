#include "drivers/ScreenGallery.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ads/AppBannerCollapseAdManager.h"
#include "ads/AppBannerRectangleAdManager.h"
#include "ads/GDPRScript.h"
#include "gameplay/Level.h"
#include "platform/services/AdSdks.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/ui/EventSystem.h"
#include "platform/scene/Engine.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "player_data/PlayerDataManager.h"
#include "drivers/LevelScreenshot.h"
#include "scenes/GameCatalogue.h"
#include "platform/assets/AssetsDirectory.h"
#include "gameplay/LevelHandler.h"
#include "scenes/ui/LoadingScreen.h"
#include "platform/clock/Clock.h"
#include "platform/clock/DateTime.h"
#include "player_data/PersistedKeys.h"
#include "localisation/SelectLanguage.h"
#include "rewards/PopupDailyBonus.h"
#include "rewards/PopupSpin.h"
#include "rewards/SpinWheelFile.h"
#include "ui/BonusLevelPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/LeaderboardPanel.h"
#include "ui/PopupExit.h"
#include "ui/PopupNoInternet.h"
#include "ui/PopupRate.h"
#include "ui/SaveFailedToast.h"
#include "ui/ShopPanel.h"
#include "ui/UIHandler.h"
#include "ads/AdsHelper.h"
#include "platform/clock/DateTime.h"
#include "rewards/FreeCoinPanel.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "rewards/RemoveAdsPanel.h"
#include "skins/GetSkinPanel.h"
#include "skins/NewSkinPanel.h"

namespace woffin {

namespace {

constexpr int kDemoLevel = 7;
constexpr int kDemoCoins = 1240;
constexpr int kDemoHints = 2;

void OpenMenu(HeadlessHost& host, PlayScene& scene) {
  scene.screens.hub->ClosePanelAndOpenMainMenu();
  host.StepSeconds(0.6);
  // The popup of the rotation is its own screen; the menu's picture is the menu alone.
  scene.screens.dailyBonus->gameObject().SetActive(false);
  host.StepSeconds(0.3);
}

// The daily bonus two days into its calendar: claimable today ("daily-bonus"), or claimed today and
// counting down to midnight ("daily-bonus-wait").
void OpenDailyBonus(PlayScene& scene, bool claimedToday) {
  SaveFileStore& store = Stores::SaveFile();
  store.SaveInt(keys::currentDailyBonusDay, claimedToday ? 3 : 2);
  const DateTime now = DateTime::Now();
  store.SaveDateTime(keys::lastReceiveDailyBonusTime, claimedToday ? now : now.AddDays(-1));
  scene.screens.dailyBonus->Show();
}

// The options panel (from the menu, as its button opens it) and the rating, exit and no-internet
// popups, each as the game opens it.
bool OpenSmallPopup(const GameScreens& s, const std::string& name) {
  if (name == "options") {
    s.hub->OpenOptionsPanel();
  } else if (name == "rate") {
    s.rate->gameObject().SetActive(true);
    s.rate->Show();
  } else if (name == "exit") {
    s.exit->gameObject().SetActive(true);
  } else if (name == "no-internet") {
    s.noInternet->gameObject().SetActive(true);
  } else {
    return false;
  }
  return true;
}

// The free-coin, not-enough-coins and ad-free offers, available or counting down: the waiting states are stored
// as the panels leave them (a series finished now; two adverts watched, 14:25 of the period left).
bool OpenRewardOffer(const GameScreens& s, const std::string& name) {
  SaveFileStore& store = Stores::SaveFile();
  if (name == "free-coins-wait") {
    store.SaveInt(FreeCoinPanel::currentStep, 3);
    store.SaveLong(FreeCoinPanel::lasttimeFinish, DateTime::Now().ticks());
  }
  if (name == "remove-ads-running") {
    store.SaveInt(RemoveAdsPanel::kCurrentRemoveAdsStep, 2);
    store.SaveLong(AdsHelper::kRemainingTimeRemoveAds, DateTime::Now().AddSeconds(14 * 60 + 25).ticks());
  }
  if (name == "free-coins" || name == "free-coins-wait") {
    s.freeCoins->ShowPanel();
    return true;
  }
  if (name == "not-enough-coins") {
    s.notEnoughCoins->Show();
    return true;
  }
  if (name == "remove-ads" || name == "remove-ads-running") {
    s.hub->ShowPopupRemoveADs();
    return true;
  }
  return false;
}

// The lucky wheel on the demonstration record: "spin" with the day's free spin, "spin-wait" with
// it taken (the coin and advert buttons), "spin-turning" a second into a turn, "spin-reward" the
// prize shown after the turn.
bool OpenSpin(HeadlessHost& host, PopupSpin& popup, const std::string& name, std::string& error) {
  std::optional<SpinWheelData> wheel = ReadSpinWheel(SpinWheelPath(AssetsDirectory()), AssetsDirectory() + "/art", error);
  if (!wheel) return false;
  popup.SetWheel(*wheel);
  PlayerData& record = PlayerDataManager::Instance()._playerData;
  if (name == "spin-wait") {
    record.spinCount = 0;
    record.timeFreeSpin = DateTime::Now();
  }
  popup.gameObject().SetActive(true);
  host.StepSeconds(0.8);
  if (name == "spin-turning" || name == "spin-reward") {
    popup.FreeSpin();
    host.StepSeconds(name == "spin-reward" ? PopupSpin::kTurnDuration + 0.5 : 0.2);
  }
  return true;
}

// The shop as the menu's button opens it, on its dogs' tab ("shop") or switched to the houses
// ("shop-houses") or the backgrounds ("shop-backgrounds"). The demonstration player owns a few
// skins beyond a new player's, so that each tab shows a skin in use, one to use and some to buy.
void OpenShop(ShopPanel& shop, const std::string& name) {
  PlayerDataManager& m = PlayerDataManager::Instance();
  m.ChangeDataSkin(ETypeSkin::Character, 2, 1);
  m.ChangeDataSkin(ETypeSkin::House, 2, 1);
  m.ChangeDataSkin(ETypeSkin::Background, 1, 1);
  shop.ShowPanel();
  if (name == "shop-houses") shop.ShowShopHouse();
  if (name == "shop-backgrounds") shop.ShowShopBG();
}

// The skin-progress panel over the level, settled: "skin-progress" after the third win of five
// (the bar at 3/5), "skin-progress-claim" after the fifth (5/5, the skin offered for an advert).
void OpenSkinProgress(HeadlessHost& host, GetSkinPanel& panel, const std::string& name) {
  PlayerDataManager::Instance()._playerData.levelCompleteCounts = name == "skin-progress" ? 2 : 4;
  panel.gameObject().SetActive(true);
  panel.ShowPanel();
  host.StepSeconds(GetSkinPanel::kFadeIn + GetSkinPanel::kSkipAfterClaim + GetSkinPanel::kButtonGrow + 0.2);
}

}  // namespace

bool WinCurrentLevel(HeadlessHost& host, PlayScene& scene) {
  Level* level = scene.levels->currentLevel();
  if (level == nullptr) return false;
  DrawLevelHints(host, PreparedLevel{scene.stage, level});
  auto panelShown = [] {
    return UIHandler::instance && UIHandler::instance->_completePanel &&
           UIHandler::instance->_completePanel->gameObject().activeSelf();
  };
  for (int i = 0; i < 60 * 20 && !level->gameObject().destroyRequested(); ++i) {
    host.Step();
    if (panelShown()) return true;
  }
  return false;
}

// The simulated ad network as the development device sees it, with the two banner managers.
struct ScreenAdNetwork {
  SimulatedAdNetwork network;
  ScopedAdSdks installed{nullptr, &network};
};

PreparedScreen::PreparedScreen() = default;
PreparedScreen::~PreparedScreen() = default;
PreparedScreen::PreparedScreen(PreparedScreen&&) noexcept = default;
PreparedScreen& PreparedScreen::operator=(PreparedScreen&&) noexcept = default;

namespace {

// The screens of the ad network's test adverts: the bottom banner under the level, the medium
// rectangle under the fail panel, the consent form over the loading screen of a first start.
bool IsAdNetworkScreen(const std::string& name) {
  return name == "level-banner" || name == "fail-rectangle" || name == "consent";
}

void StartAdNetwork(HeadlessHost& host, PreparedScreen& out) {
  out.adNetwork = std::make_unique<ScreenAdNetwork>();
  out.adNetwork->network.SetDevelopmentDevice(true);
  BuildScope scope(host.engine());
  GameObject::Create("AppBannerCollapseAdManager").AddComponent<AppBannerCollapseAdManager>();
  GameObject::Create("AppBannerRectangleAdManager").AddComponent<AppBannerRectangleAdManager>();
}

}  // namespace

struct DemonstrationRecord::Parts {
  explicit Parts(StaticGameCatalogue shipped) : catalogue(std::move(shipped)) {}
  // The record's clock stands at one moment, so that a screen's countdowns and dates, and so
  // its picture, are the same whenever it is drawn. First in, last out: the record reads it.
  ManualClock clock{*DateTime::FromParts(2027, 1, 2, 18, 0, 0)};
  ScopedClock clockInPlace{clock};
  StaticGameCatalogue catalogue;
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager{preferences, saveFile, catalogue};
};

DemonstrationRecord::DemonstrationRecord(StaticGameCatalogue catalogue)
    : parts_(std::make_unique<Parts>(std::move(catalogue))) {
  Stores::Use(&parts_->preferences, &parts_->saveFile);
  PlayerDataManager& m = parts_->manager;
  m.Start();
  for (int id = 1; id < kDemoLevel; ++id) m.ChangeLevelScore(ETypeLevel::Normal, id, 1);
  m.ChangeCurrentLevel(kDemoLevel);
  m.ChangPlayerCoin(kDemoCoins - m._playerData.coins);
  m.ChangePlayerHint(kDemoHints - m._playerData.hintCount);
  parts_->saveFile.SaveInt("first_init", 1);
}

DemonstrationRecord::~DemonstrationRecord() { Stores::Use(nullptr, nullptr); }

const std::vector<std::string>& ScreenNames() {
  static const std::vector<std::string> names{
      "loading", "level", "menu", "complete", "fail", "bonus", "final", "select", "leaderboard",
      "skin-progress", "skin-progress-claim", "skin-card", "shop", "shop-houses", "shop-backgrounds", "options",
      "remove-ads", "remove-ads-running", "daily-bonus", "daily-bonus-wait",
      "spin", "spin-wait", "spin-turning", "spin-reward", "free-coins", "free-coins-wait", "rate", "exit",
      "no-internet", "not-enough-coins", "save-failed", "language", "level-banner", "fail-rectangle", "consent"};
  return names;
}

bool PrepareScreen(HeadlessHost& host, const std::string& name, PreparedScreen& out, std::string& error) {
  const auto& names = ScreenNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    error = "no screen named \"" + name + "\" (see --screen list)";
    return false;
  }
  std::optional<StaticGameCatalogue> catalogue = LoadGameCatalogue(AssetsDirectory(), error);
  if (!catalogue) return false;
  out.record = std::make_unique<DemonstrationRecord>(std::move(*catalogue));
  if (IsAdNetworkScreen(name)) StartAdNetwork(host, out);
  if (name == "consent") {
    {
      BuildScope scope(host.engine());
      BuildLoadingScreen();
      GameObject::Create("EventSystem").AddComponent<EventSystem>();
      GameObject::Create("GDPRScript").AddComponent<GDPRScript>();
    }
    host.StepSeconds(1);
    return host.engine().FindRoot(test_advert::kConsentFormName) != nullptr || (error = "no consent form came up", false);
  }
  if (name == "loading") {
    {
      BuildScope scope(host.engine());
      BuildLoadingScreen();
    }
    host.StepSeconds(2.2);  // the bar a little past half way
    return true;
  }
  std::optional<GameContent> content = LoadGameLevels(CataloguePath(AssetsDirectory()), error);
  if (!content) return false;
  out.content = std::make_unique<GameContent>(std::move(*content));
  {
    BuildScope scope(host.engine());
    out.scene = BuildPlayScene(&out.content->levels);
  }
  host.StepSeconds(2.0);  // the hub's first frame spawns the level behind the 1.5 s fade
  PlayScene& scene = out.scene;
  UIHandler& hub = *scene.screens.hub;
  if (name == "level") return true;
  if (name == "level-banner") {
    AppBannerCollapseAdManager::Instance().ShowBannerCollapse();
    host.StepSeconds(0.5);
    return true;
  }
  if (name == "fail-rectangle") {
    hub.OpenLoseLevelPanel();  // the panel carries the rectangle
    host.StepSeconds(0.5);
    return true;
  }
  if (name == "save-failed") {
    // The toast over the level, as a store write failing would show it.
    scene.screens.saveFailed->unstored = [] { return true; };
    host.StepSeconds(1);
    return true;
  }
  if (name == "complete") {
    WinCurrentLevel(host, scene);
    host.StepSeconds(CompleteLevelPanel::kContinueAfter + 1.5);  // the reward counted, Continue grown
    return true;
  }
  if (name == "fail") {
    hub.OpenLoseLevelPanel();
    host.StepSeconds(0.5);
    return true;
  }
  if (name == "bonus") {
    hub.OfferBonusLevel(nullptr);
    host.StepSeconds(1);
    return true;
  }
  if (name == "skin-progress" || name == "skin-progress-claim") {
    OpenSkinProgress(host, *scene.screens.skinProgress, name);
    return true;
  }
  if (name == "final") {
    hub.ShowFinalPanel();
    host.StepSeconds(0.8);
    return true;
  }
  OpenMenu(host, scene);
  if (name == "menu") return true;
  if (name == "select") {
    hub.ShowPopupSelectLevel();
  } else if (name == "leaderboard") {
    scene.screens.leaderboard->Open();
  } else if (name == "daily-bonus" || name == "daily-bonus-wait") {
    OpenDailyBonus(scene, name == "daily-bonus-wait");
  } else if (name.starts_with("shop")) {
    OpenShop(*scene.screens.shop, name);
  } else if (name == "language") {
    // The picker over the options panel that opens it, faded in whole.
    scene.screens.hub->OpenOptionsPanel();
    scene.screens.language->Show();
    host.StepSeconds(SelectLanguage::kShowDuration - 0.8 + 0.2);
  } else if (name == "skin-card") {
    scene.screens.newSkin->TryOpen();  // the first card the popup offers
  } else if (name.starts_with("spin")) {
    if (!OpenSpin(host, *scene.screens.spin, name, error)) return false;
  } else if (!OpenSmallPopup(scene.screens, name)) {
    OpenRewardOffer(scene.screens, name);
  }
  host.StepSeconds(0.8);
  // The no-internet body springs in after its fade: 1.5 s in all.
  if (name == "no-internet") host.StepSeconds(PopupNoInternet::kFadeIn + PopupNoInternet::kGrow);
  return true;
}

}  // namespace woffin
