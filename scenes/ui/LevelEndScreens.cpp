// The panels that close a level: the level-complete screen with its reward, multiplier and coin
// flight, the level-failed screen, the bonus-level offer and the end-of-game panel.

#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/AnimationAuto.h"
#include "ui/BonusLevelPanel.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/FinalGameUI.h"
#include "ui/LoseLevelPanel.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {
constexpr int kCoinImages = 12;  // enough for 30 x 4; more are copied when needed
}

// Builds the widgets first, then the component that drives them, since the click handlers bind to
// that component. The panel is not fully wired on return: BuildGameScreens still sets uIHandler,
// skinPanel, shopPanel, popupRate and TargetCoinPosition, the last one found by its path in the
// overlay.
CompleteLevelPanel& BuildCompletePanel(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "CompletePanel", "Level complete!", {900, 1120}, colors::green),
                                texts::kLevelComplete);
  auto& group = popup.AddComponent<CanvasGroup>();
  // The panel starts transparent as well as inactive, so activating the object is not enough to
  // show it. The group is handed to the component below, through which the alpha can be raised.
  group.SetAlpha(0);
  GameObject& frame = FrameOf(popup);

  Localised(Label(frame, "RewardTitle", "Your reward", {0.5f, 0.5f}, {0, 360}, {700, 80}, 56, colors::woodDark),
            texts::kYourReward);
  GameObject& reward = Box(frame, "Reward", {0.5f, 0.5f}, {0, 230}, {600, 150});
  GameObject& coin = Box(reward, "Coin", {0.5f, 0.5f}, {-150, 0}, {140, 140});
  AddImage(coin, colors::white, "ui/coin");
  coin.AddComponent<AnimationAuto>();  // the reward's coin breathes
  // Amounts are left out of Localised, here and in the total and the multiplier: they are figures
  // that change in play, and a change of language must not put a bound text back over them.
  Text& bonus = Label(reward, "Amount", "+0", {0.5f, 0.5f}, {90, 0}, {340, 150}, 120, colors::gold);
  bonus.SetOutlineWidth(8);

  GameObject& total = Box(frame, "Total", {0.5f, 0.5f}, {0, 95}, {440, 90});
  AddImage(total, colors::ink);
  GameObject& totalIcon = Box(total, "Coin", {0, 0.5f}, {50, 0}, {76, 76});
  AddImage(totalIcon, colors::white, "ui/coin");
  Text& totalText = Label(total, "Coins", "0", {0.5f, 0.5f}, {40, 0}, {320, 80}, 54, colors::gold);

  // The button's own caption is empty because two labels share its face: the multiplier centred
  // 110 left of the middle and the words 120 right of it. Only the words are bound to the language
  // tables.
  Button& multiply = MakeButton(frame, "Multiply", "", {0.5f, 0.5f}, {0, -80}, {600, 160}, colors::gold);
  Text& multi = Label(multiply.gameObject(), "Multiplier", "x2", {0.5f, 0.5f}, {-110, 0}, {220, 130}, 96, colors::white);
  multi.SetOutlineWidth(7);
  Localised(Label(multiply.gameObject(), "Watch", "Watch ad", {0.5f, 0.5f}, {120, 0}, {300, 100}, 50, colors::white),
            texts::kWatchAd)
      .SetOutlineWidth(4);
  Localised(Badge(multiply.gameObject(), "AdMark", {-20, -20}, 70, colors::red, "AD"), texts::kAdMark);

  Button& next = Localised(MakeButton(frame, "Continue", "Continue", {0.5f, 0.5f}, {0, -285}, {520, 150},
                                      colors::green, 66), texts::kContinue);
  Button& shop = Localised(MakeButton(frame, "Shop", "Shop", {0.5f, 0.5f}, {0, -455}, {300, 112}, colors::blue, 48),
                           texts::kShop);

  // The coin images rest hidden on the reward's coin until a flight takes them.
  GameObject& pool = Box(reward, "CoinPool", {0.5f, 0.5f}, {-150, 0}, {0, 0});
  // Added before the loop, which appends to its flyingCoins. The pool has no size or picture of
  // its own; it only gives the images a common origin at (-150, 0), the same point as the reward's
  // coin.
  auto& component = popup.AddComponent<CompleteLevelPanel>(adverts);
  for (int i = 0; i < kCoinImages; ++i) {
    GameObject& image = Box(pool, "FlyingCoin", {0.5f, 0.5f}, {0, 0}, {100, 100});
    AddImage(image, colors::white, "ui/coin");
    image.SetActive(false);
    // The list keeps the transforms, not the images, and a coin's place in it is its order of
    // creation.
    component.flyingCoins.emplace_back(image.GetComponent<RectTransform>());
  }
  component.bonusCoinText = &bonus;
  component.totalCoinText = &totalText;
  component.multiCoinText = &multi;
  // Continue gets no click handler here, unlike the multiply and shop buttons; the component
  // receives the button itself.
  component._taptoContinue = &next;
  component.btnUpperCoin = &multiply.gameObject();
  component._canvasGroup = &group;
  multiply.onClick() += Delegate<>::Bind(&component, &CompleteLevelPanel::X2Coin);
  shop.onClick() += Delegate<>::Bind(&component, &CompleteLevelPanel::OpenShop);
  popup.SetActive(false);
  return component;
}

// Only More games is wired here. BuildGameScreens looks up Retry, Skip and Menu by paths such as
// "FailPanel/Frame/Retry" and gives them to the hub. A renamed popup or button still compiles, but
// the lookup then yields null and the hub has no button to listen to, so change the names in both
// places.
LoseLevelPanel& BuildFailPanel(GameObject& root) {
  GameObject& popup = Localised(Popup(root, "FailPanel", "Level failed", {860, 1040}, colors::red),
                                texts::kLevelFailed);
  // Transparent at first, like the complete panel, but the group is not passed to the component
  // here.
  popup.AddComponent<CanvasGroup>().SetAlpha(0);
  GameObject& frame = FrameOf(popup);
  Localised(Label(frame, "Note", "Ouch! Try again?", {0.5f, 0.5f}, {0, 300}, {760, 100}, 62, colors::woodDark),
            texts::kTryAgain);
  // Heights count up from the frame's centre. Retry spans 215 down to 45, Skip 5 to -145, Menu
  // -180 to -320 and More games -355 to -465, which leaves gaps of 35 to 40. A taller button means
  // moving those below it.
  Localised(MakeButton(frame, "Retry", "Retry", {0.5f, 0.5f}, {0, 130}, {560, 170}, colors::green, 76), texts::kRetry);
  Button& skip = Localised(MakeButton(frame, "Skip", "Skip level", {0.5f, 0.5f}, {0, -70}, {560, 150}, colors::purple,
                                      60), texts::kSkipLevel);
  Localised(Badge(skip.gameObject(), "AdMark", {-20, -20}, 70, colors::red, "AD"), texts::kAdMark);
  Localised(MakeButton(frame, "Menu", "Menu", {0.5f, 0.5f}, {0, -250}, {560, 140}, colors::blue, 60), texts::kMenu);
  Button& more = Localised(MakeButton(frame, "MoreGames", "More games", {0.5f, 0.5f}, {0, -410}, {400, 110},
                                      colors::grey, 44), texts::kMoreGames);
  auto& component = popup.AddComponent<LoseLevelPanel>();
  more.onClick() += Delegate<>::Bind(&component, &LoseLevelPanel::MoreGame);
  popup.SetActive(false);
  return component;
}

// Both buttons are bound to the panel's own methods, so nothing looks them up by path;
// BuildGameScreens only passes the finished panel to the hub. The group's alpha is not set here,
// unlike on the complete and failed panels.
BonusLevelPanel& BuildBonusPanel(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "BonusPanel", "Bonus level!", {860, 900}, colors::purple),
                                texts::kBonusLevelTitle);
  auto& group = popup.AddComponent<CanvasGroup>();
  GameObject& frame = FrameOf(popup);
  // Localised records these English words, line break included, as the entry's English value.
  // Change them together with the English table, or the two no longer agree.
  Localised(Label(frame, "Note", "Watch an ad to play\na bonus level", {0.5f, 0.5f}, {0, 230}, {760, 180}, 58,
                  colors::woodDark), texts::kBonusOffer);
  Button& play = Localised(MakeButton(frame, "Play", "Play bonus", {0.5f, 0.5f}, {0, 20}, {560, 170}, colors::green,
                                      70), texts::kPlayBonus);
  Localised(Badge(play.gameObject(), "AdMark", {-20, -20}, 70, colors::red, "AD"), texts::kAdMark);
  Button& decline = Localised(MakeButton(frame, "NoThanks", "No thanks", {0.5f, 0.5f}, {0, -200}, {480, 130},
                                         colors::grey, 54), texts::kNoThanks);
  auto& component = popup.AddComponent<BonusLevelPanel>(adverts);
  component._canvasGroup = &group;
  play.onClick() += Delegate<>::Bind(&component, &BonusLevelPanel::WatchAds);
  decline.onClick() += Delegate<>::Bind(&component, &BonusLevelPanel::Close);
  popup.SetActive(false);
  return component;
}

// Takes no adverts, as it offers no reward.
FinalGameUI& BuildFinalPanel(GameObject& root) {
  // Hidden until ShowPanel pops it in; ClosePanel shrinks it away and hides it again.
  GameObject& popup = Localised(Popup(root, "FinalPanel", "Well done!", {860, 820}, colors::gold), texts::kWellDone);
  popup.AddComponent<CanvasGroup>();
  GameObject& frame = FrameOf(popup);
  Localised(Label(frame, "Note", "You have passed\nevery level!", {0.5f, 0.5f}, {0, 150}, {760, 200}, 64,
                  colors::woodDark), texts::kEveryLevelPassed);
  Button& close = Localised(MakeButton(frame, "Close", "Close", {0.5f, 0.5f}, {0, -180}, {420, 140}, colors::green, 60),
                            texts::kClose);
  auto& component = popup.AddComponent<FinalGameUI>();
  // The component is given the button rather than a handler being bound here, so what a press does
  // is decided in FinalGameUI.
  component._closeButton = &close;
  popup.SetActive(false);
  return component;
}

}  // namespace woffin::screen_parts
