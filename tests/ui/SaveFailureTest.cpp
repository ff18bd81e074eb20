// The shipped game on a player record whose store files cannot be written: it plays on, tells
// the player once with a toast that lets presses through, keeps trying, and stores the newest
// state as soon as the disk takes it again; the toast goes and a new failure brings it back.
//
// A folder standing where each store file should be makes every write fail for any user, root
// included (a folder made read-only would not stop root).

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "drivers/HeadlessCampaign.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/headless/HeadlessServices.h"
#include "platform/stores/FilePreferencesStore.h"
#include "platform/stores/FileSaveFileStore.h"
#include "platform/stores/StoreWriter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player_data/PlayerDataManager.h"
#include "player_data/SaveRetry.h"
#include "scenes/GameCatalogue.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "scenes/ui/PlayScene.h"
#include "support/AdsTestWorld.h"
#include "support/CountingAdSurfaces.h"
#include "support/TempDirectory.h"
#include "ui/SaveFailedToast.h"

namespace woffin {
namespace {

using testing::ReadText;

bool Under(const Component& component, const Component& root) {
  for (const Transform* t = &component.transform(); t != nullptr; t = t->parent())
    if (t == &root.transform()) return true;
  return false;
}

class SaveFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::ResetAdvertAndLevelState();
    StoreFileWriter::TakeClosedUnstored();
    AdSurfaces::Use(&surfaces_);
    std::string error;
    content_ = LoadGameContent(AssetsDirectory(), error);
    ASSERT_TRUE(content_) << error;
    catalogue_ = LoadGameCatalogue(AssetsDirectory(), error);
    ASSERT_TRUE(catalogue_) << error;
    ASSERT_NE(PlayerDataManager::StartUp(dir_.path(), *catalogue_), nullptr);
    mediation_.Attach(host_->engine());
    GameSceneSetup setup;
    setup.content = &*content_;
    RegisterScenes(host_->engine(), setup);
    host_->engine().LoadSceneImmediately(kLoadingSceneIndex);
    host_->engine().LoadScene(kGameSceneIndex);
    host_->Step();
    GameObject* scene = host_->engine().FindRoot(kGameSceneRoot);
    GameObject* retry = host_->engine().FindRoot("SaveRetry");
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(retry, nullptr) << "the loading scene attaches the retry timer";
    toast_ = scene->GetComponentInChildren<SaveFailedToast>(true);
    retry_ = retry->GetComponent<SaveRetry>();
    ASSERT_NE(toast_, nullptr);
    ASSERT_NE(retry_, nullptr);
  }
  void TearDown() override {
    Unblock();
    host_.reset();  // the engine goes before the advert SDKs it is attached to
    PlayerDataManager::ShutDown();
    AdSurfaces::Use(nullptr);
    testing::ResetAdvertAndLevelState();
    StoreFileWriter::TakeClosedUnstored();
  }

  // A folder in the place of each store file, or the files' places free again. Saves in
  // flight are finished first, so that none lands in between.
  void Block() {
    PlayerDataManager::Instance().Flush();
    for (const char* name : {kPreferencesFileName, kSaveFileName}) {
      std::filesystem::remove(dir_ / name);
      std::filesystem::create_directory(dir_ / name);
    }
  }
  void Unblock() {
    for (const char* name : {kPreferencesFileName, kSaveFileName})
      if (std::filesystem::is_directory(dir_ / name)) std::filesystem::remove(dir_ / name);
  }

  // A change of the record put to the disk as focus loss would, then a frame.
  void SaveCoins(int coins) {
    PlayerDataManager::Instance().ChangPlayerCoin(coins);
    PlayerDataManager::Instance().Flush();
    host_->Step();
  }

  bool ToastShown() const { return toast_->panel->activeInHierarchy(); }

  testing::TempDirectory dir_;
  std::optional<GameContent> content_;
  std::optional<StaticGameCatalogue> catalogue_;
  HeadlessServices services_;
  SimulatedAdMediation mediation_{AdFill::Fill};
  SimulatedAdNetwork network_;
  ScopedAdSdks sdks_{&mediation_, &network_};
  testing::CountingAdSurfaces surfaces_;
  std::unique_ptr<HeadlessHost> host_ = std::make_unique<HeadlessHost>();
  SaveFailedToast* toast_ = nullptr;
  SaveRetry* retry_ = nullptr;
};

TEST_F(SaveFailureTest, TheGamePlaysOnTellsThePlayerOnceAndStoresTheNewestStateWhenItCan) {
  EXPECT_FALSE(ToastShown());
  Block();
  SaveCoins(10);
  ASSERT_TRUE(ToastShown()) << "the failed save is told at once";
  EXPECT_EQ(toast_->panel->Find("Text")->GetComponent<Text>()->text(), "Progress could not be saved");
  // The toast takes no press: one at its middle reaches whatever is under it.
  const Vector2 middle = toast_->panel->GetComponent<RectTransform>()->ScreenCentre();
  const Graphic* pressed = EventSystem::GraphicAt(host_->engine(), middle);
  EXPECT_TRUE(pressed == nullptr || !Under(*pressed, *toast_));

  // Two levels played through the screens, every save failing.
  std::ostringstream out;
  CampaignSettings settings;
  settings.levels = 2;
  const CampaignResult result = RunCampaign(*host_, settings, out);
  EXPECT_EQ(result.won, 2) << out.str();
  EXPECT_EQ(toast_->showCount(), 1) << "once while the failure lasts";
  host_->StepSeconds(SaveFailedToast::kShowSeconds);
  EXPECT_FALSE(ToastShown()) << "a toast, not a lasting banner";
  EXPECT_TRUE(StoreFileWriter::AnyUnstored());
  const int level = PlayerDataManager::Instance()._playerData.currentLV;
  EXPECT_GT(level, 1);

  // The disk takes writes again; nothing changes, the game's timer tries again.
  PlayerDataManager::Instance().Flush();  // no write in flight
  Unblock();
  const int retries = retry_->retryCount();
  host_->StepSeconds(SaveRetry::kRetrySeconds + 0.5);
  EXPECT_GT(retry_->retryCount(), retries);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (StoreFileWriter::AnyUnstored() && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(StoreFileWriter::AnyUnstored());
  PlayerDataManager::Instance().Flush();  // nothing left to try: waits for the write to end
  const std::string stored = ReadText(dir_ / kPreferencesFileName);
  EXPECT_NE(stored.find("\\\"currentLV\\\":" + std::to_string(level)), std::string::npos) << stored;

  // After a success, a new failure is told again.
  host_->Step();
  EXPECT_FALSE(ToastShown());
  Block();
  SaveCoins(5);
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(toast_->showCount(), 2);
  // A write that succeeds takes it away before its time.
  Unblock();
  SaveCoins(5);
  EXPECT_FALSE(ToastShown());
}

// A failure while a full-screen advert covers the game: the toast's time waits under the advert,
// so that the player sees it whole once the advert has gone.
TEST_F(SaveFailureTest, AToastUnderAnAdvertWaitsForTheAdvertToEnd) {
  InputState& input = host_->engine().input();
  input.HoldForOverlay();
  Block();
  SaveCoins(10);
  host_->StepSeconds(SaveFailedToast::kShowSeconds * 2);
  EXPECT_TRUE(ToastShown()) << "still to be seen";
  input.ReleaseOverlay();
  host_->StepSeconds(SaveFailedToast::kShowSeconds / 2);
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(toast_->showCount(), 1);
  host_->StepSeconds(SaveFailedToast::kShowSeconds);
  EXPECT_FALSE(ToastShown()) << "its time runs once the advert has gone";
}

}  // namespace
}  // namespace woffin
