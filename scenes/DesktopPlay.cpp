/*
 * Runs a sequence of levels on one stage that outlives them. Starting loads every level file
 * first, then builds the stage and the caption, hands both to the component and spawns the first
 * level. Each spawn replaces the previous level and subscribes to the new one's win and loss
 * events. Those events only record what comes next and when it is due; the per-frame update
 * carries it out, while keys switch levels at once and cancel anything pending.
 */
#include "scenes/DesktopPlay.h"

#include "gameplay/GameStateHandler.h"
#include "gameplay/Level.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player_data/PlayerDataManager.h"
#include "scenes/LevelCatalogue.h"

namespace woffin {

namespace {

// The escapes are the two UTF-8 bytes of a middle dot. The space after each one matters: a hex
// digit there would be read as part of the escape.
constexpr const char* kKeysHelp = "Keys: N next level \xC2\xB7 P previous \xC2\xB7 R restart \xC2\xB7 H hint";

// A full-width caption line at the top (anchorY 1) or the bottom (0) of the screen.
Text& CaptionText(GameObject& canvas, const std::string& name, float anchorY, float y, float height, float size,
                  bool bold) {
  GameObject& go = GameObject::Create(name, &canvas);
  auto& rt = go.AddComponent<RectTransform>();
  rt.SetAnchors({0, anchorY}, {1, anchorY});
  // The pivot lies on the same edge as the anchors, so y is the gap to that edge. The title (y
  // -60, height 90) covers 60 to 150 units below the top; the status (70, 160) covers 70 to 230
  // above the bottom.
  rt.SetPivot({0.5f, anchorY});
  rt.SetAnchoredPosition({0, y});
  // The anchors span the full width, so -60 is relative to it and leaves a margin of 30 on each
  // side.
  rt.SetSizeDelta({-60, height});
  auto& text = go.AddComponent<Text>();
  text.SetFontSize(size);
  text.SetBold(bold);
  text.SetOutlineWidth(size / 12);
  return text;
}

}  // namespace

void DesktopPlay::Wire(std::vector<LevelFile> levels, LevelStage stage, Text* title, Text* status) {
  levels_ = std::move(levels);
  stage_ = stage;
  title_ = title;
  status_ = status;
}

void DesktopPlay::PlayLevel(int index) {
  if (levels_.empty()) return;
  const int count = levelCount();
  // The remainder of a negative number is negative in C++, hence the second step. With 12 levels,
  // -1 gives -1, then 11, the last level; 12 gives 0.
  current_ = ((index % count) + count) % count;
  // Drops a move still waiting from a win or loss. Otherwise a key pressed during the pause would
  // be followed by a second, unwanted switch.
  after_ = After::Nothing;
  stage_.gameStateHandler->DestroyAllLines();
  if (Level* old = level_.get()) {
    // Taken down at once (hidden now, destroyed at the end of the frame) so its dogs, homes and
    // colliders never meet the new level's.
    old->gameObject().SetActive(false);
    Destroy(&old->gameObject());
  }
  // The player's place is kept in the record, so the next start opens on this level; the level
  // reads it too (the hint hand shows on the first levels only).
  if (PlayerDataManager::HasInstance()) PlayerDataManager::Instance().ChangeCurrentLevel(current_ + 1);
  GameObject& levelObject = levels_[static_cast<std::size_t>(current_)].MakeTemplate().Instantiate();
  Level* level = levelObject.GetComponent<Level>();
  level_ = level;
  AttachLevel(stage_, *level);
  // The subscriptions belong to this instance, so each spawn has to make them again.
  level->LevelComplete += Delegate<>::Bind(this, &DesktopPlay::OnLevelComplete);
  level->LevelFail += Delegate<>::Bind(this, &DesktopPlay::OnLevelFail);

  const LevelFile& file = levels_[static_cast<std::size_t>(current_)];
  if (Text* title = title_.get())
    title->SetText("Level " + std::to_string(current_ + 1) + " of " + std::to_string(count) + ": " + file.document.name);
  ShowStatus("Draw a line from each dog to its home.\nA win moves on, a loss tries again.\n" + std::string(kKeysHelp));
}

void DesktopPlay::OnKey(const std::string& key) {
  if (key == "N" || key == "Right" || key == "PageDown") Next();
  else if (key == "P" || key == "Left" || key == "PageUp") Previous();
  else if (key == "R") Restart();
  else if (key == "H" && level_) level_->ShowGuides();
}

// Game time is compared with the due time: a win at 10.0 s moves on in the first update at or
// after 12.5 s.
void DesktopPlay::Update() {
  if (gameObject().engine().input().backKeyDown()) Services::nativeBridge().ShowToast(kKeysHelp);
  if (after_ == After::Nothing || gameObject().engine().time().time < due_) return;
  const After what = after_;
  // Cleared before acting, so one win or loss leads to one switch.
  after_ = After::Nothing;
  if (what == After::Next) Next();
  else Restart();
}

// Only schedules the move. Switching here would take down the level while it is still raising its
// event.
void DesktopPlay::OnLevelComplete() {
  after_ = After::Next;
  due_ = gameObject().engine().time().time + kPauseAfterWin;
  // On the last level the next index equals the count, which PlayLevel wraps to 0, hence the
  // different text.
  ShowStatus(current_ + 1 == levelCount() ? "Every level done! Back to the first one..." : "Well done! Next level...");
}

void DesktopPlay::OnLevelFail() {
  after_ = After::Restart;
  due_ = gameObject().engine().time().time + kPauseAfterLoss;
  ShowStatus("Ouch! Trying again...");
}

void DesktopPlay::ShowStatus(const std::string& text) {
  if (Text* status = status_.get()) status->SetText(text);
}

// Testing before subtracting keeps the lowest int from overflowing. 7 gives 6; 0 and -5 give 0. A
// value past the last level is passed on and wrapped by PlayLevel.
int FirstLevelOfRecord(int currentLV) { return currentLV < 1 ? 0 : currentLV - 1; }

// All files are loaded before anything is created in the engine, so a bad one returns null without
// leaving a half-built scene.
DesktopPlay* StartDesktopPlay(Engine& engine, const std::string& assetsDir, int firstLevel, std::string& error) {
  const auto catalogue = ReadLevelCatalogue(assetsDir + "/levels/catalogue.json", error);
  if (!catalogue) return nullptr;
  const std::vector<std::string>* files = &catalogue->normal;
  std::vector<LevelFile> levels;
  for (const std::string& path : *files) {
    LevelLoadResult loaded = LoadLevelFile(path);
    if (!loaded) {
      error = loaded.error;
      return nullptr;
    }
    levels.push_back(std::move(*loaded.level));
  }
  if (levels.empty()) {
    error = assetsDir + "/levels/catalogue.json: lists no level";
    return nullptr;
  }

  DesktopPlay* play = nullptr;
  {
    BuildScope scope(engine);
    const LevelStage stage = BuildLevelStage();
    GameObject& canvas = GameObject::Create("Caption");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    // Between the hedges and the play area: the title above the homes, the help below the dogs.
    Text& title = CaptionText(canvas, "Title", 1, -60, 90, 56, true);
    Text& status = CaptionText(canvas, "Status", 0, 70, 160, 34, false);
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    play = &GameObject::Create("DesktopPlay").AddComponent<DesktopPlay>();
    play->Wire(std::move(levels), stage, &title, &status);
  }
  // Must follow Wire: with no levels set, PlayLevel returns without spawning anything.
  play->PlayLevel(firstLevel);
  return play;
}

}  // namespace woffin
