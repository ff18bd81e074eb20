// Recording a real level in the window and replaying it headless: a player's hand pushes SDL
// mouse events into the window run that `woffin --record` opens (the dummy video driver, so no
// display), drawing the first catalogue level's hint lines and tapping on to the next level. The
// recording, replayed by `woffin --headless --replay` into a fresh data folder, leaves the same
// store files byte for byte; a replay that has lost one frame of input does not. A record that
// its start changes (the older version's save file, migrated on the clock) is recorded as it was
// and migrated on the recording's clock, by the recorded run and by its replays alike.

#ifdef WOFFIN_GAME_BINARY

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "WindowRun.h"
#include "drivers/ScreenButtons.h"
#include "gameplay/HintGuide.h"
#include "gameplay/Level.h"
#include "gameplay/LevelHandler.h"
#include "platform/clock/Clock.h"
#include "platform/input/InputRecording.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/DesktopFixture.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerRecordJson.h"
#include "scenes/GameScene.h"
#include "support/TempDirectory.h"
#include "skins/GetSkinPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/UIHandler.h"

namespace woffin {
namespace {

constexpr const char* kStoreFiles[] = {"preferences.json", "savefile.json"};
// World units per second of the finger along a hint path, and frames it rests at each end.
constexpr float kFingerSpeed = 12;
constexpr int kRestFrames = 2;
// Frames the player looks at the next level before closing the window.
constexpr int kLookAtNextLevel = 30;
// The longest run the player is given, in frames (a minute of game time).
constexpr std::int64_t kLongestRun = 60 * 60;

// Mouse events pushed into SDL's queue, a frame's worth at a time: what is pushed before a frame
// is read by the window's event loop at the start of the next.
class SdlMouse {
 public:
  explicit SdlMouse(PixelRect viewport) : viewport_(viewport) {}

  bool Busy() const { return !frames_.empty(); }
  void Press(Vector2 screen) { frames_.push_back({Event(SDL_MOUSEBUTTONDOWN, screen)}); }
  void Move(Vector2 screen) { frames_.push_back({Event(SDL_MOUSEMOTION, screen)}); }
  void Release(Vector2 screen) { frames_.push_back({Event(SDL_MOUSEBUTTONUP, screen)}); }
  void Rest(int frames) { frames_.insert(frames_.end(), frames, {}); }
  // Pushes the next frame's events.
  void BeforeFrame() {
    if (frames_.empty()) return;
    for (SDL_Event& e : frames_.front()) SDL_PushEvent(&e);
    frames_.pop_front();
  }

 private:
  // Screen pixels (origin bottom-left in the game area) to window coordinates (origin top-left).
  SDL_Event Event(Uint32 type, Vector2 screen) const {
    const int x = static_cast<int>(std::lround(screen.x)) + viewport_.x;
    const int y = viewport_.height - static_cast<int>(std::lround(screen.y)) + viewport_.y;
    return desktop_test::MouseEvent(type, x, y);
  }

  PixelRect viewport_;
  std::deque<std::vector<SDL_Event>> frames_;
};

// The player of the recorded run: waits for the first level, draws each of its hint paths, taps
// Continue on the complete panel (and closes the skin progress that follows), and closes the
// window once the next level is up.
class Player {
 public:
  explicit Player(PixelRect viewport) : mouse_(viewport) {}

  bool reachedNextLevel() const { return stage_ == Stage::Done; }

  void BeforeFrame(Engine& engine) {
    if (engine.time().frameCount > kLongestRun && stage_ != Stage::Done) return Quit();
    if (mouse_.Busy()) return mouse_.BeforeFrame();
    const GameSceneParts parts = FindGameScene(engine);
    switch (stage_) {
      case Stage::WaitForLevel:
        if (Level* level = SpawnedLevel(parts)) {
          first_ = level;
          for (const Ref<HintGuide>& guide : level->Guides())
            if (guide) Draw(guide->PathPositions(), *parts.stage.camera);
          stage_ = Stage::Continue;
        }
        break;
      case Stage::Continue:
        if (CompleteLevelPanel* panel = CompletePanel(); panel && Tap(&panel->gameObject(), "Frame/Continue"))
          stage_ = Stage::NextLevel;
        break;
      case Stage::NextLevel:
        // The skin progress that follows the coins' flight: closed once (it fades out after).
        if (CompleteLevelPanel* panel = CompletePanel(); panel && panel->skinPanel && !closedSkinProgress_)
          if (Tap(&panel->skinPanel->gameObject(), "Frame/Skip")) {
            closedSkinProgress_ = true;
            break;
          }
        if (Level* level = SpawnedLevel(parts); level && level != first_.get()) {
          mouse_.Rest(kLookAtNextLevel);
          stage_ = Stage::Leave;
        }
        break;
      case Stage::Leave:
        Quit();
        stage_ = Stage::Done;
        break;
      case Stage::Done: break;
    }
  }

 private:
  enum class Stage { WaitForLevel, Continue, NextLevel, Leave, Done };

  static Level* SpawnedLevel(const GameSceneParts& parts) {
    if (parts.levelHandler == nullptr || parts.levelHandler->spawning()) return nullptr;
    Level* level = parts.levelHandler->currentLevel();
    return level != nullptr && level->gameObject().activeInHierarchy() ? level : nullptr;
  }
  static CompleteLevelPanel* CompletePanel() {
    return UIHandler::instance ? UIHandler::instance->_completePanel.get() : nullptr;
  }
  static void Quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }

  // Press on the first point, one move a frame along the path at the finger's speed, lift over
  // the last point.
  void Draw(const std::vector<Vector3>& path, const Camera& camera) {
    if (path.size() < 2) return;
    const auto screen = [&camera](Vector3 world) {
      const Vector3 s = camera.WorldToScreenPoint(world);
      return Vector2{s.x, s.y};
    };
    const float stepLength = kFingerSpeed / 60.0f;
    Vector3 finger = path.front();
    mouse_.Press(screen(finger));
    for (std::size_t i = 1; i < path.size(); ++i) {
      for (;;) {
        const Vector3 towards{path[i].x - finger.x, path[i].y - finger.y, 0};
        const float remaining = std::hypot(towards.x, towards.y);
        finger = remaining <= stepLength ? path[i] : finger + towards * (stepLength / remaining);
        mouse_.Move(screen(finger));
        if (remaining <= stepLength) break;
      }
    }
    mouse_.Rest(kRestFrames);
    mouse_.Release(screen(path.back()));
    mouse_.Rest(kRestFrames);
  }

  bool Tap(GameObject* panel, const char* path) {
    Button* button = LiveButton(panel, path);
    if (button == nullptr) return false;
    const RectTransform* rt = button->gameObject().GetComponent<RectTransform>();
    if (rt == nullptr) return false;
    const Vector2 centre = rt->ScreenCentre();
    mouse_.Press(centre);
    mouse_.Release(centre);
    return true;
  }

  SdlMouse mouse_;
  Stage stage_ = Stage::WaitForLevel;
  Ref<Level> first_;
  bool closedSkinProgress_ = false;
};

class WindowRecording : public ::testing::Test {
 protected:
  void SetUp() override { desktop_test::UseDummyDrivers(); }

  // Replays `recording` headless into a fresh folder under the scratch folder; the folder.
  std::filesystem::path Replay(const std::filesystem::path& recording, const std::string& name) {
    const std::filesystem::path dir = scratch / name;
    const desktop_test::GameRun replay =
        desktop_test::RunGame("--headless --replay " + recording.string() + " --data-dir " + dir.string());
    EXPECT_EQ(replay.status, 0) << replay.output;
    return dir;
  }

  testing::TempDirectory scratch;
};

// The player's record as the preferences file holds it.
std::optional<PlayerData> RecordIn(const std::filesystem::path& dir) {
  const auto preferences = nlohmann::json::parse(testing::ReadText(dir / "preferences.json"), nullptr, false);
  if (!preferences.is_object()) return std::nullopt;
  return ParsePlayerData(preferences.value("strings", nlohmann::json::object()).value(keys::PlayerData, ""));
}

TEST_F(WindowRecording, AWonLevelReplaysHeadlessToTheSameStoreFiles) {
  const std::filesystem::path recordingFile = scratch / "level.input";
  const std::filesystem::path recordedDir = scratch / "recorded";
  bool reachedNextLevel = false;
  {
    Options options;
    options.recordFile = recordingFile.string();
    options.dataDir = recordedDir.string();
    options.seed = 4242;
    WindowRun run;
    std::string error;
    ASSERT_TRUE(PrepareWindowRun(options, run, error)) << error;
    run.desktop.allowNoDisplay = true;
    Player player(Letterbox(run.desktop.windowWidth, run.desktop.windowHeight));
    // The hand acts before the recording's own hook steps the clock.
    run.hooks.beforeFrame = [&player, recording = run.hooks.beforeFrame](Engine& engine) {
      player.BeforeFrame(engine);
      return recording(engine);
    };
    ASSERT_EQ(RunDesktop(run.desktop, run.hooks), 0);
    reachedNextLevel = player.reachedNextLevel();
  }
  ASSERT_TRUE(reachedNextLevel) << "the player never saw the next level";
  const auto recorded = RecordIn(recordedDir);
  ASSERT_TRUE(recorded);
  ASSERT_EQ(recorded->levelCompleteCounts, 1) << "the recorded run did not win its level";

  const std::filesystem::path replayedDir = Replay(recordingFile, "replayed");
  for (const char* name : kStoreFiles)
    EXPECT_EQ(testing::ReadText(replayedDir / name), testing::ReadText(recordedDir / name)) << name;

  // The same recording without the frame of its first press: that dog never takes its line.
  std::string error;
  auto recording = InputRecording::Load(recordingFile.string(), error);
  ASSERT_TRUE(recording) << error;
  const auto press = std::find_if(recording->events.begin(), recording->events.end(),
                                  [](const RecordedEvent& e) { return e.kind == RecordedEvent::Kind::Down; });
  ASSERT_NE(press, recording->events.end());
  const std::int64_t dropped = press->frame;
  std::erase_if(recording->events, [dropped](const RecordedEvent& e) { return e.frame == dropped; });
  const std::filesystem::path lossyFile = scratch / "lossy.input";
  testing::WriteText(lossyFile, recording->ToText());
  const std::filesystem::path lossyDir = Replay(lossyFile, "lossy");
  const auto lossy = RecordIn(lossyDir);
  ASSERT_TRUE(lossy);
  EXPECT_EQ(lossy->levelCompleteCounts, 0) << "a replay without frame " << dropped << " still won the level";
}

// The older version's save file alone: this version's first start migrates it, and the
// migration reads the clock (the last free coin is taken as now when the file has no time).
constexpr const char* kOlderSaveFile = R"({"Level":{"type":"int","value":3}})";

// A window run of `options` that ends after `frames` frames, or by itself (a replay's end).
void RunWindowFor(const Options& options, std::int64_t frames) {
  WindowRun run;
  std::string error;
  ASSERT_TRUE(PrepareWindowRun(options, run, error)) << error;
  run.desktop.allowNoDisplay = true;
  run.hooks.beforeFrame = [frames, input = run.hooks.beforeFrame](Engine& engine) {
    if (engine.time().frameCount == frames) {
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    return input(engine);
  };
  ASSERT_EQ(RunDesktop(run.desktop, run.hooks), 0);
}

TEST_F(WindowRecording, TheRecordStartsOnTheRecordingsClockFromTheFilesAsTheyWere) {
  const std::filesystem::path recordedDir = scratch / "older";
  std::filesystem::create_directories(recordedDir);
  testing::WriteText(recordedDir / "savefile.json", kOlderSaveFile);
  const std::filesystem::path recordingFile = scratch / "older.input";
  Options record;
  record.recordFile = recordingFile.string();
  record.dataDir = recordedDir.string();
  record.seed = 77;
  RunWindowFor(record, 20);

  std::string error;
  const auto recording = InputRecording::Load(recordingFile.string(), error);
  ASSERT_TRUE(recording) << error;
  // The record as the folder held it before the run, so that a replay migrates it again.
  const std::map<std::string, std::string> before = {{"savefile.json", kOlderSaveFile}};
  EXPECT_EQ(recording->stores, before);
  // The migration ran on the recording's clock, not on the machine's a moment before it.
  const auto migrated = RecordIn(recordedDir);
  ASSERT_TRUE(migrated);
  EXPECT_EQ(migrated->currentLV, 3);
  const ManualClock recordingClock(DateTime(recording->clockUtcTicks, DateTimeKind::Utc), recording->utcOffsetMinutes);
  EXPECT_EQ(migrated->lastTimeTakeFreeCoin.ticks(), recordingClock.Now().ticks());

  // Played back headless and in the window, the migration and the frames end on the same files.
  const std::filesystem::path headlessDir = Replay(recordingFile, "older-headless");
  const std::filesystem::path windowDir = scratch / "older-window";
  Options replay;
  replay.replayFile = recordingFile.string();
  replay.dataDir = windowDir.string();
  RunWindowFor(replay, kLongestRun);
  for (const char* name : kStoreFiles) {
    EXPECT_EQ(testing::ReadText(headlessDir / name), testing::ReadText(recordedDir / name)) << name;
    EXPECT_EQ(testing::ReadText(windowDir / name), testing::ReadText(recordedDir / name)) << name;
  }
}

}  // namespace
}  // namespace woffin

#endif  // WOFFIN_GAME_BINARY
