#pragma once
// The level-select popup: a paged grid of the normal levels, 30 a page, each item showing whether
// its level is locked, passed or the current one. It opens on the page of the player's current
// level; pages do not overlap (the last one holds what is left) and each is labelled with its
// range ("31–60"). Items are reused while a page's size stays the same, and each item is named
// after its level ("Level17") so that a script can tap one level.

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace woffin {

class PopupSelectLevel : public Component {
 public:
  int numberLVPerPage = 30;
  Template itemLVTemplate;               // builds one item carrying an ItemLevel
  std::vector<Ref<GameObject>> groupButton;  // 0: previous page, 1: next page
  int pageCurrent = 1;
  int pageCounts = 1;
  std::vector<Ref<GameObject>> listLVObj;
  Ref<GameObject> transformLstRow;  // the grid
  Ref<Button> closeButton;
  Ref<Text> pageLabel;  // the range of the page shown

  void OnEnable() override;
  void OnDisable() override;

  // Shows the page that holds the player's current level (the last page when the current level
  // lies past the table, the first when the table is empty). Called each time the popup opens.
  void Open();
  void Init();
  void CheckPage();
  void ChangePage(bool isNext);
  void NextPage() { ChangePage(true); }
  void PreviousPage() { ChangePage(false); }
  void DestroyItemsInList();
  void ClosePopup();

  // The first and last level of page `page` for `levelCount` levels, `perPage` a page.
  static std::pair<int, int> PageRange(int levelCount, int perPage, int page);
  static int PageCount(int levelCount, int perPage);
  // The page that holds `level`, clamped to the pages there are.
  static int PageOf(int level, int levelCount, int perPage);
  // The label of a page: its first and last level ("31–60"), or one number for a page of one.
  static std::string PageLabel(int first, int last);
  // The object name of the item that shows `level` ("Level17").
  static std::string ItemName(int level);

 private:
  void BindPageButtons(bool bind);
};

}  // namespace woffin
