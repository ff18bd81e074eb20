#pragma once
// A plain titled panel with a close button, in the place of a screen whose feature is still to
// come (shop, options, rating, exit, the no-internet popup). It opens and closes like the screen
// it stands for; `Closed` tells whoever waits for that screen to end.

#include "platform/events/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace woffin {

class StandInPanel : public Component {
 public:
  Ref<Text> title;
  Ref<Button> closeButton;
  // Raised after the panel closed through its close button.
  Event<> Closed;

  // The opening operation of the screen it stands for (ShowPanel, Show, ShowShopSkin...).
  void ShowPanel();
  void Close();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace woffin
