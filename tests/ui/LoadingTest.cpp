// The loading screen: the first-start keys, the 4 s bar with its running percentage and mascot,
// and the game scene 1 s after the fill.

#include <gtest/gtest.h>

#include "ads/AdSurfaces.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/scene/Engine.h"
#include "platform/stores/Stores.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ui/LoadingScreen.h"
#include "support/CountingAdSurfaces.h"
#include "support/ServicesPlayerRecord.h"
#include "ui/LoadingScene.h"

namespace woffin {
namespace {

class LoadingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Stores::Use(&record.preferences, &record.saveFile);
    AdSurfaces::Use(&surfaces);
  }
  // Clears the hooks while the members still exist; otherwise the next test would find pointers to
  // destroyed objects.
  void TearDown() override {
    AdSurfaces::Use(nullptr);
    Stores::Use(nullptr, nullptr);
  }
  // May be called twice in a test: scene 0 is then built anew and `loading` points to the new
  // screen, while the record keeps what the first start wrote.
  LoadingScene& Start() {
    host.engine().RegisterScene(0, [this](Engine&) { loading = &BuildLoadingScreen(); });
    host.engine().RegisterScene(1, [this](Engine&) { ++gameSceneLoads; });
    host.engine().LoadSceneImmediately(0);
    return *loading;
  }

  HeadlessHost host;
  ServicesPlayerRecord record;
  testing::CountingAdSurfaces surfaces;
  LoadingScene* loading = nullptr;
  int gameSceneLoads = 0;
};

TEST_F(LoadingTest, BarFillsOverFourSecondsThenTheGameSceneLoadsOneSecondLater) {
  LoadingScene& screen = Start();
  host.Step();
  EXPECT_EQ(screen.loadingPercent->text(), "Loading 0 %");
  int lastPercent = 0;
  bool rising = true;
  // With the step above this makes 236 frames, and 236 / 60 = 3.93 s, just short of the full bar.
  for (int frame = 0; frame < 235; ++frame) {  // to t = 3.93 s
    host.Step();
    // The cast cuts off the fraction, so 0.999 reads 99 and the label shows 100 only when the bar
    // is full.
    const int percent = static_cast<int>(screen.val * 100);
    rising = rising && percent >= lastPercent;
    lastPercent = percent;
    EXPECT_EQ(screen.loadingPercent->text(), "Loading " + std::to_string(percent) + " %");
    EXPECT_FLOAT_EQ(screen.loadingFillBar->fillAmount(), screen.val);
    // The mascot runs with the bar from x = 109 to 109 + 430 = 539; at half it stands at 324.
    EXPECT_FLOAT_EQ(screen.dog->anchoredPosition().x, screen.val * 430 + 109);
  }
  EXPECT_TRUE(rising);
  EXPECT_LT(screen.val, 1);
  EXPECT_GT(screen.val, 0.95f) << "the default ease runs ahead of linear";
  host.StepSeconds(0.1);
  EXPECT_EQ(screen.loadingPercent->text(), "Loading 100 %");
  EXPECT_FLOAT_EQ(screen.dog->anchoredPosition().x, 539);
  EXPECT_EQ(surfaces.appOpenShows, 1) << "the app-open advert is offered at the end of the fill";
  // This reaches about 4.93 s, still within the 1 s wait after the fill; the next 0.1 s passes its
  // end.
  host.StepSeconds(0.9);
  EXPECT_EQ(gameSceneLoads, 0);
  host.StepSeconds(0.1);
  EXPECT_EQ(gameSceneLoads, 1);
  EXPECT_EQ(host.engine().activeSceneIndex(), 1);
}

TEST_F(LoadingTest, FirstStartWritesTheStartingSkinsOnceOnly) {
  // A skin other than the starting ones, so that the 0 expected below can only come from the first
  // start.
  record.manager.ChangeCurrentSkinMale(2);
  Start();
  host.Step();
  for (const char* key : {"first_init", "Husky", "Shiba", "activeHusky", "activeShiba"})
    EXPECT_EQ(record.saveFile.LoadInt(key, 0), 1) << key;
  EXPECT_EQ(record.manager._playerData.currentSkinMale, 0);
  EXPECT_EQ(record.manager._playerData.currentSkinFemale, 1);

  // These two changes act as marks: if the second start wrote the starting values again, Husky
  // would be back at 1 and the male skin at 0.
  record.saveFile.SaveInt("Husky", 0);
  record.manager.ChangeCurrentSkinMale(2);
  Start();  // a second start of the app
  host.Step();
  EXPECT_EQ(record.saveFile.LoadInt("Husky", 0), 0);
  EXPECT_EQ(record.manager._playerData.currentSkinMale, 2);
}

}  // namespace
}  // namespace woffin
