#pragma once
// The skin panels as the screens build them (scenes/ui/SkinProgressScreen), under a canvas on the
// headless back end at 540 x 960, over a started player record whose skin tables are as long as
// a small catalogue installed for the test (10 dogs, 4 houses, 4 backgrounds, icons "icon/<kind>/<i>").
// Rewarded adverts wait until Grant() pays the last one; the hand-over to the next level is
// counted; the no-internet popup is a plain object. Taps are real presses at a widget's centre.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ads/AdSurfaces.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/random/Random.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/stores/MemoryPreferencesStore.h"
#include "platform/stores/MemorySaveFileStore.h"
#include "platform/stores/Stores.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/SkinProgressScreen.h"
#include "services/RemoteConfig.h"
#include "skins/GameSkins.h"
#include "skins/GetSkinPanel.h"
#include "skins/NewSkinPanel.h"
#include "support/CountingAdSurfaces.h"
#include "support/ScriptedAdverts.h"
#include "support/TapWidget.h"
#include "support/TestCatalogue.h"

namespace woffin::skins_test {

inline constexpr int kCharacters = 10;
inline constexpr int kHouses = 4;
inline constexpr int kBackgrounds = 4;

inline std::string IconOf(ETypeSkin kind, int i) {
  return "icon/" + SkinKindName(kind) + "/" + std::to_string(i);
}

inline SkinConfig SmallCatalogue() {
  SkinConfig config;
  const auto list = [](ETypeSkin kind, int count) {
    std::vector<SkinUnit> units;
    for (int i = 0; i < count; ++i) {
      SkinUnit unit;
      unit.gender = i % 2 == 0 ? Gender::Male : Gender::Female;
      unit.config.index = i;
      unit.config.skinName = "skin" + SkinKindName(kind) + std::to_string(i);
      unit.icon = IconOf(kind, i);
      units.push_back(unit);
    }
    return units;
  };
  config.listSkinCharacter = list(ETypeSkin::Character, kCharacters);
  config.listSkinHouse = list(ETypeSkin::House, kHouses);
  config.listSkinBackground = list(ETypeSkin::Background, kBackgrounds);
  return config;
}

struct CountingHub final : ISkinProgressHub {
  int nexts = 0;
  void OnNextButtonClick() override { ++nexts; }
};

class SkinPanelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RemoteConfig::RestoreDefaults();
    Random::Shared().Seed(2027);
    AdSurfaces::Use(&surfaces);
    Stores::Use(&preferences, &saveFile);
    manager.Start();
    host.engine().SetScreenSize(540, 960);
    BuildScope scope(host.engine());
    GameObject& root = GameObject::Create("Screens");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>();
    BuildLanguageControl(root);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    panel = &BuildSkinProgressPanel(root, adverts);
    popup = &BuildNewSkinPopup(root, adverts);
    noInternet = &GameObject::Create("NoInternet", &root);
    noInternet->SetActive(false);
    panel->uIHandler = &hub;
    panel->popupNoInternet = noInternet;
  }
  void TearDown() override {
    AdSurfaces::Use(nullptr);
    Stores::Use(nullptr, nullptr);
    RemoteConfig::RestoreDefaults();
  }

  PlayerData& player() { return manager._playerData; }
  void Own(ETypeSkin kind, int index) { manager.ChangeDataSkin(kind, index, 1); }
  void OwnAll(ETypeSkin kind, int count) {
    for (int i = 0; i < count; ++i) Own(kind, i);
  }
  bool Owned(const TryNewSkin& skin) const { return manager.GetDataSkin(skin.typeSkin, skin.idSkin) > 0; }

  // The panel opened after `n` counted wins, as the complete panel opens it, stepped `seconds`.
  void ShowAfter(int n, double seconds) {
    player().levelCompleteCounts = n;
    panel->gameObject().SetActive(true);
    panel->ShowPanel();
    host.StepSeconds(seconds);
  }
  // Long enough for the fade, the bar and both buttons.
  static constexpr double kSettled = 5.5;

  GameObject& Object(const std::string& path) { return testing::ObjectAt(host.engine(), path); }
  float ScaleOf(const std::string& path) { return Object(path).transform().localScale().x; }
  void Tap(const std::string& path) { testing::Tap(host, path); }

  HeadlessServices services;
  testing::CountingAdSurfaces surfaces;
  ScopedSkinConfig skins{SmallCatalogue()};
  StaticGameCatalogue catalogue = testing::MakeCatalogue({.normalLevels = 200,
                                                          .bonusLevels = 3,
                                                          .characterSkins = kCharacters,
                                                          .houseSkins = kHouses,
                                                          .backgroundSkins = kBackgrounds});
  MemoryPreferencesStore preferences;
  MemorySaveFileStore saveFile;
  PlayerDataManager manager{preferences, saveFile, catalogue};
  HeadlessHost host;
  testing::ScriptedAdverts adverts;
  CountingHub hub;
  GetSkinPanel* panel = nullptr;
  NewSkinPanel* popup = nullptr;
  GameObject* noInternet = nullptr;
};

}  // namespace woffin::skins_test
