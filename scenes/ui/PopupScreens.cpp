// The level-select popup with its grid of level items and page buttons, and the leaderboard.

#include "platform/scene/Template.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "platform/ui/GridLayout.h"
#include "ui/ItemLevel.h"
#include "ui/LeaderboardPanel.h"
#include "ui/PopupSelectLevel.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

// Shared by the level tile and the grid's cell, so that the two cannot drift apart.
constexpr Vector2 kItemSize{150, 150};

// A level item: a look for an open level, the current one and a locked one, the number on the
// first two, and three stars shown when passed.
void BuildItem(GameObject& item) {
  item.AddComponent<RectTransform>().SetSizeDelta(kItemSize);
  AddImage(item, Color{1, 1, 1, 0}, "", true);  // takes the press over the whole tile
  auto& button = item.AddComponent<Button>();
  auto& component = item.AddComponent<ItemLevel>();
  component.button = &button;
  auto look = [&](const char* name, const char* picture, bool number) -> GameObject& {
    GameObject& go = Fill(item, name);
    AddImage(go, colors::white, picture).SetPreserveAspect(false);
    if (number) {
      // Above the middle, so that the stars of a passed level fit under it inside the tile.
      Text& text = AddText(Box(go, "Number", {0.5f, 0.5f}, {0, 16}, {140, 90}), "1", 60, colors::white, true);
      text.SetOutlineWidth(5);
      component.listText.emplace_back(&text);
    }
    return go;
  };
  component.normal = &look("Normal", "ui/level_open", true);
  component.select = &look("Select", "ui/level_current", true);
  GameObject& block = look("Block", "ui/level_locked", false);
  GameObject& lock = Box(block, "Lock", {0.5f, 0.5f}, {0, 8}, {70, 70});
  AddImage(lock, colors::white, "ui/icon_lock");
  component.block = &block;
  component.padlock = lock.GetComponent<RectTransform>();
  // The tile's face ends about 14 units above its bottom edge (its lip lies below that).
  GameObject& stars = Box(item, "Stars", {0.5f, 0}, {0, 38}, {114, 34});
  for (int i = 0; i < 3; ++i) {
    GameObject& star = Box(stars, "Star", {0.5f, 0.5f}, {-36.0f + 36.0f * static_cast<float>(i), 0}, {34, 34});
    component.listStar.emplace_back(&AddImage(star, colors::white, "ui/star_empty"));
  }
  component.groupStar = &stars;
  component.imgStar = "ui/star";
  component.imgStarNull = "ui/star_empty";
}

}  // namespace

PopupSelectLevel& BuildSelectLevelPopup(GameObject& root) {
  GameObject& popup = Localised(Popup(root, "SelectLevel", "Select level", {980, 1440}, colors::purple),
                                texts::kSelectLevel);
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);
  GameObject& grid = Box(frame, "Grid", {0.5f, 1}, {0, -130}, {830, 1000}, {0.5f, 1});
  auto& layout = grid.AddComponent<GridLayout>();
  layout.cellSize = kItemSize;
  layout.columns = 5;
  layout.sizeToContent = false;  // the grid keeps the frame's box; its rows run down from the top
  Button& previous = MakeButton(frame, "Previous", "<", {0.5f, 0}, {-330, 110}, {150, 130}, colors::blue, 80);
  Button& next = MakeButton(frame, "Next", ">", {0.5f, 0}, {330, 110}, {150, 130}, colors::blue, 80);
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {0, 110}, {320, 130}, colors::red, 56),
                            texts::kClose);
  // Numbers only ("31–60"): the same in every language.
  Text& pageLabel = Label(frame, "Page", "1\u201330", {0.5f, 0}, {0, 250}, {500, 80}, 58, colors::woodDark);
  auto& component = popup.AddComponent<PopupSelectLevel>();
  component.pageLabel = &pageLabel;
  component.itemLVTemplate = Template("ItemLevel", BuildItem);
  component.groupButton = {&previous.gameObject(), &next.gameObject()};
  component.transformLstRow = &grid;
  component.closeButton = &close;
  popup.SetActive(false);
  return component;
}

LeaderboardPanel& BuildLeaderboard(GameObject& root) {
  GameObject& popup = Localised(Popup(root, "Leaderboard", "Leaderboard", {900, 1200}, colors::green),
                                texts::kLeaderboard);
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);
  GameObject& rows = Box(frame, "Rows", {0.5f, 1}, {0, -140}, {800, 800}, {0.5f, 1});
  GameObject& note = Box(frame, "Empty", {0.5f, 0.5f}, {0, 60}, {760, 120});
  Localised(AddText(note, "No scores yet", 58, colors::woodDark, true), texts::kNoScores);
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0}, {0, 110}, {360, 130}, colors::red, 56),
                            texts::kClose);
  auto& component = popup.AddComponent<LeaderboardPanel>();
  component.rows = &rows;
  component.emptyNote = &note;
  component.closeButton = &close;
  popup.SetActive(false);
  return component;
}

}  // namespace woffin::screen_parts
