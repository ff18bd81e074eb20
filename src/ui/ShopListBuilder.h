#pragma once
// What the shop's three list builders (SkinShop, HouseShop, BackgroundShop) share: each builds one
// item view per catalogue entry of its kind under the tab's scrolling list, from its item
// template, and rebuilds the whole list on every Init(), so the views always show the player
// record as it is at that call (a tab shown, a purchase, a choice).
//
// Trap: Init() destroys the views of the last build at the end of the frame, so a view may call
// it from its own button handler and finish the handler; it must not be used after that frame.
// The adverts given at construction serve the views' advert purchases and must outlive the list.

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"
#include "player_data/ETypeSkin.h"
#include "ui/UiAdverts.h"

namespace woffin {

class ShopPanel;

class ShopListBuilder : public Component {
 public:
  explicit ShopListBuilder(IUiAdverts& adverts) : adverts_(adverts) {}

  // Builds one item view; its root carries the view of the builder's kind (ShopUnit,
  // ShopHouseUnit or ShopBgUnit). Each copy is named after the template and its index ("Dog 3").
  Template itemTemplate;
  // The scrolling list's content, under which the views are created.
  Ref<GameObject> transformListObj;
  // The views of the last Init(), in catalogue order.
  std::vector<Ref<GameObject>> listItem;
  // The shop the list belongs to: told after every choice, so that what shows the chosen skins
  // follows at once. May be unset (a list on its own).
  Ref<ShopPanel> shopPanel;

  virtual ETypeSkin Kind() const = 0;
  void Init();

  IUiAdverts& adverts() const { return adverts_; }

 private:
  IUiAdverts& adverts_;
};

}  // namespace woffin
