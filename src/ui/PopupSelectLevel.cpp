/*
 * Turns the level table and the player's current level into one page of level items. Open picks
 * the page and calls Init, which does the whole redraw: it clamps the page, sets the arrows
 * through CheckPage, works out the level range, and rebuilds or reuses the items before filling
 * them. The arrow buttons go through ChangePage, which moves pageCurrent and runs Init again. The
 * static functions hold the page arithmetic, with levels and pages both counted from 1.
 */
#include "ui/PopupSelectLevel.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "player_data/PlayerDataManager.h"
#include "ui/ItemLevel.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {
// A missing button or a list too short is passed over, so callers need not check the wiring.
void SetShown(const std::vector<Ref<GameObject>>& buttons, std::size_t index, bool shown) {
  if (index < buttons.size() && buttons[index]) buttons[index]->SetActive(shown);
}
Button* ButtonOf(const std::vector<Ref<GameObject>>& buttons, std::size_t index) {
  return index < buttons.size() && buttons[index] ? buttons[index]->GetComponent<Button>() : nullptr;
}
}  // namespace

int PopupSelectLevel::PageCount(int levelCount, int perPage) {
  // Rounds up, so a remainder gets its own page: 61 levels at 30 a page give (61 + 29) / 30 = 3.
  // An empty table still counts as one page, which keeps the clamps to 1..count valid.
  return levelCount >= 1 && perPage > 0 ? (levelCount + perPage - 1) / perPage : 1;
}

std::pair<int, int> PopupSelectLevel::PageRange(int levelCount, int perPage, int page) {
  // Pages never overlap: the last one shows only the levels that no page before it shows.
  const int first = (page - 1) * perPage + 1;
  // For 70 levels at 30 a page, page 3 runs from 61 to min(70, 90) = 70. With no levels, page 1
  // gives {1, 0}, which Init reads as zero items.
  return {first, std::min(levelCount, page * perPage)};
}

int PopupSelectLevel::PageOf(int level, int levelCount, int perPage) {
  if (perPage <= 0) return 1;
  // Subtracting one first keeps a page's last level on it: at 30 a page, level 30 gives 29 / 30 +
  // 1 = 1 and level 31 gives 2.
  return std::clamp((level - 1) / perPage + 1, 1, PageCount(levelCount, perPage));
}

std::string PopupSelectLevel::PageLabel(int first, int last) {
  if (last <= first) return std::to_string(first);
  return std::to_string(first) + "\u2013" + std::to_string(last);
}

std::string PopupSelectLevel::ItemName(int level) { return "Level" + std::to_string(level); }

void PopupSelectLevel::Open() {
  const auto& table = PlayerDataManager::Instance()._levelData.dataLVNormal;
  const int n = table ? static_cast<int>(table->size()) : 0;
  pageCurrent = PageOf(PlayerDataManager::Instance()._playerData.currentLV, n, numberLVPerPage);
  Init();
}

void PopupSelectLevel::Init() {
  SetShown(groupButton, 0, false);
  SetShown(groupButton, 1, false);
  const auto& table = PlayerDataManager::Instance()._levelData.dataLVNormal;
  const int n = table ? static_cast<int>(table->size()) : 0;
  pageCounts = PageCount(n, numberLVPerPage);
  // A page outside 1..pageCounts (only reachable by setting the field) shows the nearest page.
  pageCurrent = std::clamp(pageCurrent, 1, pageCounts);
  CheckPage();
  const auto [first, last] = PageRange(n, numberLVPerPage, pageCurrent);
  const int count = std::max(0, last - first + 1);
  // A level without an entry, or a missing table, is passed to the item as score -1.
  auto scoreOf = [&table](int id) { return table ? table->Find(id).value_or(-1) : -1; };
  // Items are rebuilt only when the count changes: with 70 levels, going from page 1 to 2 keeps
  // the 30 items, while page 3 needs 10 new ones.
  if (static_cast<int>(listLVObj.size()) != count) {
    DestroyItemsInList();
    for (int i = 0; i < count; ++i) {
      GameObject& item = itemLVTemplate.Instantiate(transformLstRow.get());
      item.transform().SetLocalScale(Vector3::one());
      item.transform().SetLocalPosition(Vector3::zero());
      item.transform().SetLocalEulerAngles(Vector3::zero());
      listLVObj.emplace_back(&item);
    }
  }
  for (int i = 0; i < count; ++i)
    if (GameObject* item = listLVObj[static_cast<std::size_t>(i)].get()) {
      // Reused items still carry the previous page's name and state, so both are set on every
      // redraw.
      item->SetName(ItemName(first + i));
      if (auto* level = item->GetComponent<ItemLevel>()) level->Init(first + i, scoreOf(first + i), ETypeLevel::Normal);
    }
  if (pageLabel) pageLabel->SetText(count > 0 ? PageLabel(first, last) : std::string());
}

void PopupSelectLevel::CheckPage() {
  if (pageCounts <= 1) {
    SetShown(groupButton, 0, false);
    SetShown(groupButton, 1, false);
  } else if (pageCurrent <= 1) {
    SetShown(groupButton, 0, false);
    SetShown(groupButton, 1, true);
  } else if (pageCurrent >= pageCounts) {
    SetShown(groupButton, 0, true);
    SetShown(groupButton, 1, false);
  } else {
    SetShown(groupButton, 0, true);
    SetShown(groupButton, 1, true);
  }
}

void PopupSelectLevel::ChangePage(bool isNext) {
  // The step may leave the valid range; Init clamps it, so going back from page 1 stays on page 1.
  pageCurrent += isNext ? 1 : -1;
  Init();
  CheckPage();
}

void PopupSelectLevel::DestroyItemsInList() {
  for (const auto& item : listLVObj)
    if (item) {
      item->SetActive(false);
      Destroy(item.get());
    }
  // Emptying the list lets Init append the new items from index 0, in level order.
  listLVObj.clear();
}

void PopupSelectLevel::ClosePopup() {
  gameObject().SetActive(false);
  PlayClickSound();
}

// Adding and removing share this one list of buttons and handlers, so what OnEnable binds is what
// OnDisable takes off.
void PopupSelectLevel::BindPageButtons(bool bind) {
  auto apply = [bind](Button* button, Delegate<> d) {
    if (button == nullptr) return;
    if (bind) button->onClick() += d;
    else button->onClick() -= d;
  };
  apply(ButtonOf(groupButton, 0), Delegate<>::Bind(this, &PopupSelectLevel::PreviousPage));
  apply(ButtonOf(groupButton, 1), Delegate<>::Bind(this, &PopupSelectLevel::NextPage));
  if (closeButton) apply(closeButton.get(), Delegate<>::Bind(this, &PopupSelectLevel::ClosePopup));
}

void PopupSelectLevel::OnEnable() { BindPageButtons(true); }
void PopupSelectLevel::OnDisable() { BindPageButtons(false); }

}  // namespace woffin
