#pragma once
// The game's screens on the headless back end at 540 x 960, over a player record on in-memory
// stores, a recording stand-in for the level sequence, scriptable adverts handed to the screens
// and counting banner surfaces installed in the ad seam. Taps are real pointer presses and
// releases at the centre of a widget found by its object path.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/AdSurfaces.h"
#include "gameplay/LevelBonusUtility.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/Stores.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rewards/FreeCoinPanel.h"
#include "rewards/RemoveAdsPanel.h"
#include "scenes/ui/GameScreens.h"
#include "skins/GameSkins.h"
#include "skins/GetSkinPanel.h"
#include "support/CountingAdSurfaces.h"
#include "support/ScriptedAdverts.h"
#include "support/ServicesPlayerRecord.h"
#include "support/TapWidget.h"
#include "ui/UIHandler.h"
#include "ui/UiAdverts.h"
#include "ui/UiStateControl.h"

namespace woffin::ui_test {

// Counts what the screens ask of the level sequence.
struct RecordingLevels final : ILevelSequence {
  int spawns = 0, destroys = 0, guides = 0, tutorialsOff = 0;
  int levelCount = 60;
  void SpawnCurrentLevel() override { ++spawns; }
  void DestroyLevel() override { ++destroys; }
  void ShowGuides() override { ++guides; }
  void OffTut() override { ++tutorialsOff; }
  int CountLevels() const override { return levelCount; }
};

using testing::ScriptedAdverts;

// The shipped skin catalogue cut to the lengths of the record's own (`catalogue`), so that the
// screens built from it (the shop's lists) and the record's skin tables agree.
inline SkinConfig ShippedSkinsCutTo(const IGameCatalogue& catalogue) {
  SkinConfig config = CurrentSkinConfig();
  auto cut = [&](auto& list, ETypeSkin kind) {
    list.resize(std::min(list.size(), static_cast<std::size_t>(catalogue.SkinCount(kind))));
  };
  cut(config.listSkinCharacter, ETypeSkin::Character);
  cut(config.characterRigs, ETypeSkin::Character);
  cut(config.genderIcons, ETypeSkin::Character);
  cut(config.listSkinHouse, ETypeSkin::House);
  cut(config.housePacks, ETypeSkin::House);
  cut(config.listSkinBackground, ETypeSkin::Background);
  cut(config.listSpriteBG, ETypeSkin::Background);
  return config;
}

class ScreensTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    LevelBonusUtility::onBonusLevel = false;
    AdSurfaces::Use(&surfaces);
    Stores::Use(&record.preferences, &record.saveFile);
    host.engine().SetScreenSize(kWidth, kHeight);
    {
      BuildScope scope(host.engine());
      screens = BuildGameScreens(&levels, adverts);
    }
    host.Step();  // the hub's first frame: the play action
  }
  void TearDown() override {
    AdSurfaces::Use(nullptr);
    Stores::Use(nullptr, nullptr);
    LevelBonusUtility::onBonusLevel = false;
  }

  PlayerData& player() { return record.manager._playerData; }

  GameObject& Object(const std::string& path) { return testing::ObjectAt(host.engine(), path); }
  bool Shown(const std::string& path) { return Object(path).activeInHierarchy(); }
  std::string TextAt(const std::string& path) { return Object(path).GetComponent<Text>()->text(); }

  void Tap(const std::string& path) { testing::Tap(host, path); }
  void Seconds(double s) { host.StepSeconds(s); }
  // The overlay's menu button, then the close button of the popup the menu shows in rotation.
  void ReturnToMenu() {
    Tap("Screens/Overlay/Band/Menu");
    Seconds(0.6);
    for (const char* popup : {"Screens/DailyBonus", "Screens/LuckySpin"})
      if (Shown(popup)) Tap(std::string(popup) + "/Frame/Close");
  }

  HeadlessHost host;
  ServicesPlayerRecord record;
  ScopedSkinConfig skinsOfTheRecord{ShippedSkinsCutTo(record.manager.catalogue())};
  RecordingLevels levels;
  ScriptedAdverts adverts;
  testing::CountingAdSurfaces surfaces;
  GameScreens screens;
};

}  // namespace woffin::ui_test
