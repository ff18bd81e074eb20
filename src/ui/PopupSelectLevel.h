#pragma once
// The level-select popup: a paged grid of the normal levels, 30 a page, each item showing whether
// its level is locked, passed or the current one. The page last seen is kept while the scene
// lives; items are reused while a page's size stays the same.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "platform/ui/Button.h"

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

  void Start() override { pageCurrent = 1; }
  void OnEnable() override;
  void OnDisable() override;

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

 private:
  void BindPageButtons(bool bind);
};

}  // namespace woffin
