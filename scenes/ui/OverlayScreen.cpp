// The in-level overlay: a band across the top of the screen (the top 300 reference pixels, over
// the world above y = 6.6) with the menu button, the level label and the coin counter on its
// first row and the level's buttons on its second.

#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/InGameOverlay.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

constexpr float kBandHeight = 300;
constexpr float kRowOne = -72;
constexpr float kRowTwo = -215;
constexpr Vector2 kLevelButton{150, 122};

// The hint button: its child 0 is the advert mark (no hint left), child 1 the badge whose child 0
// is the count.
void BuildHintButton(GameObject& band, float x) {
  GameObject& go = Box(band, "Hint", {0.5f, 1}, {x, kRowTwo}, kLevelButton);
  Image& plate = AddImage(go, colors::white, "ui/button_orange", true);
  plate.SetPreserveAspect(false);
  plate.SetSliceBorder({60, 60, 60, 60});
  ButtonLook look;
  look.pressedSprite = "ui/button_orange_pressed";
  look.pressedTint = colors::white;
  go.AddComponent<Button>().SetLook(look);
  Localised(Badge(go, "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  GameObject& badge = Box(go, "Badge", {1, 1}, {-18, -18}, {64, 64});
  AddImage(badge, colors::green);
  AddText(Fill(badge, "Count"), "0", 40, colors::white, true).SetOutlineWidth(3);
  Localised(AddText(Fill(go, "Label"), "Hint", 44, colors::white, true), texts::kHint).SetOutlineWidth(4);
}

}  // namespace

InGameOverlay& BuildOverlay(GameObject& root, IUiAdverts& adverts) {
  GameObject& overlay = Fill(root, "Overlay");
  GameObject& band = Box(overlay, "Band", {0.5f, 1}, {0, 0}, {1080, kBandHeight}, {0.5f, 1});
  AddImage(band, colors::bar);

  Localised(MakeButton(band, "Menu", "Menu", {0, 1}, {100, kRowOne}, {160, 112}, colors::blue, 44), texts::kMenu);
  Text& level = Label(band, "LevelLabel", "Level 1", {0.5f, 1}, {-20, kRowOne}, {460, 110}, 70, colors::white);
  level.SetOutlineWidth(6);

  GameObject& coins = Box(band, "Coins", {1, 1}, {-170, kRowOne}, {300, 100});
  AddImage(coins, colors::ink);
  GameObject& coinIcon = Box(coins, "CoinIcon", {0, 0.5f}, {50, 0}, {90, 90});
  AddImage(coinIcon, colors::white, "ui/coin");
  Text& coinText = Label(coins, "CoinText", "0", {0.5f, 0.5f}, {45, 0}, {190, 90}, 56, colors::gold);

  Localised(MakeButton(band, "Restart", "Retry", {0.5f, 1}, {-425, kRowTwo}, kLevelButton, colors::green, 44),
            texts::kRetry);
  BuildHintButton(band, -255);
  Button& skip = Localised(MakeButton(band, "Skip", "Skip", {0.5f, 1}, {-85, kRowTwo}, kLevelButton, colors::purple,
                                      44), texts::kSkip);
  Localised(Badge(skip.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  Localised(MakeButton(band, "Options", "Setup", {0.5f, 1}, {85, kRowTwo}, kLevelButton, colors::grey, 44),
            texts::kSetup);
  Button& free = MakeButton(band, "FreeCoins", "+50", {0.5f, 1}, {255, kRowTwo}, kLevelButton, colors::gold, 48);
  Localised(Badge(free.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);
  Button& noAds = Localised(MakeButton(band, "NoAds", "No ads", {0.5f, 1}, {425, kRowTwo}, kLevelButton, colors::red,
                                       40), texts::kNoAds);

  auto& component = overlay.AddComponent<InGameOverlay>(adverts);
  component._text = &level;
  component._coinText = &coinText;
  component.removeads_btn = &noAds.gameObject();
  free.onClick() += Delegate<>::Bind(&component, &InGameOverlay::WatchAds);
  return component;
}

}  // namespace woffin::screen_parts
