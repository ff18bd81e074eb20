#pragma once
// The rating popup, offered by the level-complete panel on every 15th completed level until the
// player has rated: five stars to tap (star i lights stars 0..i) and a rating button that stores
// "Rate" = 1, so the offer never comes back, and opens the game's store page (a setting of the
// account file). It fades in and out on its canvas group. How many stars are lit does not change
// what rating does.

#include <string>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace woffin {

class PopupRate : public Component {
 public:
  static constexpr float kFade = 0.25f;
  static constexpr float kCloseAfterRate = 0.5f;

  std::vector<Ref<Image>> starActive;  // the lit star images, index 0 first
  Ref<CanvasGroup> canvasGroup;        // fetched from the popup's own object when created
  int current = -1;                    // the last star index tapped
  // Scene wiring: the rating and the "not now" buttons, and the store page (a setting; empty:
  // rating stores the answer and opens nothing).
  Ref<Button> rateButton;
  Ref<Button> laterButton;
  std::string storeLink;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void Show();
  void ClickStar(int star);
  void Rate();
  void Close();

 private:
  Routine CloseAfterRate();
};

}  // namespace woffin
