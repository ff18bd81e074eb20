#pragma once
// The shop's view of one character skin (a dog): ShopItemView, with a guard against a second
// purchase and its listeners added each time it is enabled and removed each time it is
// disabled. A dog is in use when it is the player's male or female choice; using it writes the
// choice of its entry's gender. The card also shows the home mark of the dog (the mark its
// home takes while it is in use), which tells a male dog from a female one.

#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "ui/ShopItemView.h"

namespace woffin {

class ShopUnit : public ShopItemView {
 public:
  // True once a purchase has started on this view: a coin purchase that passed its balance
  // check, or an advert purchase whose advert was rewarded. Cleared when the view is enabled.
  bool onclick = false;
  // Template value: the picture of the dog's home mark.
  Ref<Image> genderMark;

  ETypeSkin Kind() const override { return ETypeSkin::Character; }

  void Awake() override {}
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool PurchaseBlocked() const override { return onclick; }
  void PurchaseStarted() override { onclick = true; }
  void ShowEntry() override;
};

}  // namespace woffin
