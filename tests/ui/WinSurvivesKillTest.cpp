// A level won is passed once, whatever moment of its end a kill cuts short. A phone kills a game
// in the background at any time: here a game process plays the shipped scene on a data folder up
// to one moment of a win (the win itself, the complete panel, the skin-progress panel, the bonus
// offer), waits until its stores have written everything, and is killed with SIGKILL, so that
// no shut-down path runs. A new game on the same folder must then hold the level passed exactly
// once: the next level current, the pass counted once and the win's coins paid once.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "drivers/LevelScreenshot.h"
#include "drivers/ScreenButtons.h"
#include "gameplay/Level.h"
#include "gameplay/LevelBonusUtility.h"
#include "gameplay/LevelHandler.h"
#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/ui/Button.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/GameCatalogue.h"
#include "scenes/GameContent.h"
#include "scenes/GameScene.h"
#include "platform/services/headless/HeadlessServices.h"
#include "support/AdsTestWorld.h"
#include "support/TempDirectory.h"
#include "ui/BonusLevelPanel.h"
#include "skins/GetSkinPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/UIHandler.h"

namespace woffin::testing {
namespace {

// The shipped game scene on the player record kept in `dir`, as the game starts it: the record
// from the folder's files, then the loading scene and the game scene, which spawns the current
// level. Ends as the game quits (engine, then record and stores).
class GameOnFolder {
 public:
  GameOnFolder(const std::filesystem::path& dir, const GameContent& content, const IGameCatalogue& catalogue,
               bool onBonusLevel)
      : sdks_(&mediation_, &network_) {
    ResetAdvertAndLevelState();
    LevelBonusUtility::onBonusLevel = onBonusLevel;
    AdSurfaces::Use(&surfaces_);
    started = PlayerDataManager::StartUp(dir, catalogue) != nullptr;
    if (!started) return;
    host = std::make_unique<HeadlessHost>();
    mediation_.Attach(host->engine());
    GameSceneSetup setup;
    setup.content = &content;
    RegisterScenes(host->engine(), setup);
    host->engine().LoadSceneImmediately(kLoadingSceneIndex);
    host->engine().LoadScene(kGameSceneIndex);
    host->Step();
  }
  ~GameOnFolder() {
    host.reset();
    PlayerDataManager::ShutDown();
    AdSurfaces::Use(nullptr);
    ResetAdvertAndLevelState();
  }

  PlayerDataManager& manager() { return PlayerDataManager::Instance(); }
  UIHandler& hub() { return *FindGameScene(host->engine()).screens; }
  LevelHandler& levels() { return *FindGameScene(host->engine()).levelHandler; }
  // Steps until `done` holds, at most `seconds` of game time.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) host->Step();
    return done();
  }
  bool LevelSettled() { return levels().currentLevel() != nullptr && !levels().spawning(); }

  bool started = false;
  std::unique_ptr<HeadlessHost> host;

 private:
  HeadlessServices services_;
  SimulatedAdMediation mediation_{AdFill::Fill};
  SimulatedAdNetwork network_;
  ScopedAdSdks sdks_;
  CountingAdSurfaces surfaces_;
};

// The moment of the win at which the game is killed.
enum class Moment { Won, CompletePanel, SkinProgress, BonusOffer };

// What the game process tells the test before it is killed.
struct Report {
  bool reached = false;
  int coinsAtWin = 0;     // the coins when the level was won (the level's coin blocks paid)
  char problem[96] = {};  // why the moment was not reached
};

// Plays the current level to `moment`, flushes the stores and reports.
Report PlayTo(GameOnFolder& game, Moment moment) {
  Report report;
  const auto fail = [&report](const char* problem) {
    std::strncpy(report.problem, problem, sizeof report.problem - 1);
    return report;
  };
  if (!game.started) return fail("the record did not start");
  if (!game.StepUntil([&] { return game.LevelSettled(); }, 10)) return fail("no level was spawned");
  Level& level = *game.levels().currentLevel();
  bool won = false;
  level.LevelComplete += Delegate<>::Keyed(&report, [&] {
    won = true;
    report.coinsAtWin = game.manager()._playerData.coins;
  });
  DrawLevelHints(*game.host, PreparedLevel{FindGameScene(game.host->engine()).stage, &level});
  if (!game.StepUntil([&] { return won; }, 30)) return fail("the hint paths did not win the level");
  level.LevelComplete -= Delegate<>::Keyed(&report, nullptr);

  UIHandler& hub = game.hub();
  GameObject& complete = hub._completePanel->gameObject();
  GameObject& skinProgress = hub._completePanel->skinPanel->gameObject();
  const auto tapWhenLive = [&](GameObject& panel, const char* path, double seconds) {
    Button* button = nullptr;
    game.StepUntil([&] { return (button = LiveButton(&panel, path)) != nullptr; }, seconds);
    if (button != nullptr) game.host->TapAt(button->gameObject());
    return button != nullptr;
  };
  if (moment != Moment::Won) {
    if (!game.StepUntil([&] { return complete.activeInHierarchy(); }, 5)) return fail("no complete panel");
    if (moment != Moment::CompletePanel) {
      if (!tapWhenLive(complete, "Frame/Continue", 8)) return fail("no live Continue");
      if (!game.StepUntil([&] { return skinProgress.activeInHierarchy(); }, 4)) return fail("no skin progress");
      if (moment == Moment::BonusOffer) {
        if (!tapWhenLive(skinProgress, "Frame/Skip", 6)) return fail("no live Skip");
        if (!game.StepUntil([&] { return hub._bonusLevelPanel->gameObject().activeInHierarchy(); }, 4))
          return fail("no bonus offer");
      }
    }
  }
  game.manager().Flush();
  report.reached = true;
  return report;
}

struct Case {
  const char* name;
  Moment moment;
  int passed;        // levels 1..passed passed before the game starts
  int current;       // the current level then
  bool onBonusLevel;  // the bonus offer's advert was watched: the level played is a bonus level
  int reward;        // the coins the win pays
};

class WinSurvivesKillTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    content_ = LoadGameContent(AssetsDirectory(), error).value();
    catalogue_ = LoadGameCatalogue(AssetsDirectory(), error).value();
  }
  static void TearDownTestSuite() {
    content_.reset();
    catalogue_.reset();
  }

  // The folder's record before the game: `passed` levels passed, `current` the current level.
  static void Seed(const std::filesystem::path& folder, const Case& c) {
    ASSERT_NE(PlayerDataManager::StartUp(folder, *catalogue_), nullptr);
    PlayerDataManager& manager = PlayerDataManager::Instance();
    for (int id = 1; id <= c.passed; ++id) manager.ChangeLevelScore(ETypeLevel::Normal, id, 1);
    manager.ChangeCurrentLevel(c.current);
    manager.ChangPlayerCoin(kCoins);
    PlayerDataManager::ShutDown();
  }

  // A game process played to the case's moment and killed there; what it reported.
  static std::optional<Report> PlayAndKill(const std::filesystem::path& folder, const Case& c) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(fds[0]);
      {
        GameOnFolder game(folder, *content_, *catalogue_, c.onBonusLevel);
        const Report report = PlayTo(game, c.moment);
        if (::write(fds[1], &report, sizeof report) != sizeof report || !report.reached) ::_exit(1);
        // Killed here, on the screen of the moment: nothing of the game's end runs.
        for (;;) ::pause();
      }
    }
    ::close(fds[1]);
    Report report;
    const bool read = ::read(fds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::close(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!read) return std::nullopt;
    return report;
  }

  static constexpr int kCoins = 100;
  static inline std::optional<GameContent> content_;
  static inline std::optional<StaticGameCatalogue> catalogue_;
  TempDirectory dir_;
};

TEST_F(WinSurvivesKillTest, AGameKilledOnAnyScreenOfAWinComesBackWithTheLevelPassedOnce) {
  const Case cases[] = {
      {"won, before the complete panel", Moment::Won, 0, 1, false, 30},
      {"complete panel, coins not yet paid", Moment::CompletePanel, 0, 1, false, 30},
      {"skin-progress panel, coins paid", Moment::SkinProgress, 0, 1, false, 30},
      {"bonus offer after the eighth pass", Moment::BonusOffer, 7, 8, false, 30},
      {"a bonus level's complete panel", Moment::CompletePanel, 17, 20, true, 50},
      {"a bonus level's skin-progress panel", Moment::SkinProgress, 17, 20, true, 50},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path folder = dir_ / std::to_string(++index);
    Seed(folder, c);
    const std::optional<Report> report = PlayAndKill(folder, c);
    ASSERT_TRUE(report) << "the game process reported nothing";
    ASSERT_TRUE(report->reached) << report->problem;

    const int won = c.current;
    // Started twice: the second start must find nothing left to apply.
    for (int start = 1; start <= 2; ++start) {
      SCOPED_TRACE("start " + std::to_string(start) + " after the kill");
      GameOnFolder game(folder, *content_, *catalogue_, false);
      ASSERT_TRUE(game.started);
      const PlayerDataManager& manager = game.manager();
      const PlayerData& record = manager._playerData;
      EXPECT_EQ(record.currentLV, won + 1);
      EXPECT_EQ(manager._levelData.dataLVNormal->Find(won), 1);
      EXPECT_EQ(manager._levelData.dataLVNormal->Find(won + 1), 0) << "the next level is open";
      EXPECT_EQ(record.levelCompleteCounts, c.passed + 1);
      EXPECT_EQ(record.coins, report->coinsAtWin + c.reward) << "the win's coins are paid once";
      ASSERT_TRUE(game.StepUntil([&] { return game.LevelSettled(); }, 10));
      EXPECT_EQ(game.levels().currentLevel()->gameObject().name(),
                content_->levels._levels[static_cast<std::size_t>(won)].name())
          << "the game goes on with the level after the one won";
    }
  }
}

}  // namespace
}  // namespace woffin::testing
