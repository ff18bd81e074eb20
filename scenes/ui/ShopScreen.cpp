// The shop: the background in use behind everything, the balance, the coin advert and the close
// button along the top, and a framed panel with the three tab buttons over the three tabs. The
// shown tab draws its own raised button over its tab button (the tab's "Mark"), so the tab
// buttons need no state of their own. Each tab's list is a vertical scroll view over a grid of
// cards, two a row, built from the tab's item template.

#include "scenes/ui/ShopScreen.h"

#include <string>

#include "platform/ui/GridLayout.h"
#include "platform/ui/ScrollView.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "skins/GameSkins.h"
#include "ui/ShopBgUnit.h"
#include "ui/ShopHouseUnit.h"
#include "ui/ShopPanel.h"
#include "ui/ShopUnit.h"

// The helpers sit in a namespace of their own: the unity build puts several builders in one
// file, and their own helpers and constants share names.
namespace woffin::shop_screen {

using namespace ui_kit;

namespace {

constexpr Vector2 kFrameSize{1020, 1540};
constexpr float kFrameTop = -290;  // from the top of the screen
constexpr float kTabsY = -165;     // from the top of the frame
constexpr Vector2 kTabSize{306, 120};
constexpr float kTabStep = 320;
constexpr float kTabFont = 42;
constexpr float kListWidth = 960;
constexpr float kListTop = 250;    // below the frame's top
constexpr float kListBottom = 44;  // above the frame's bottom
constexpr Vector2 kCardSize{450, 560};
constexpr float kCardGap = 24;
constexpr float kButtonsY = 88;    // the card's buttons' centre above its bottom
// The in-use card's plate: the card's own, washed green.
constexpr Color kInUseTint{0.62f, 0.93f, 0.70f, 1};
constexpr SliceBorder kInnerBorder{40, 40, 40, 40};
constexpr SliceBorder kButtonBorder{60, 60, 60, 60};
constexpr SliceBorder kRibbonBorder{110, 40, 110, 40};

// A picture stretched over its box, nine-sliced.
Image& Sliced(GameObject& object, const std::string& sprite, SliceBorder border, Color tint = colors::white,
              bool takesPresses = false) {
  Image& image = AddImage(object, tint, sprite, takesPresses);
  image.SetPreserveAspect(false);
  image.SetSliceBorder(border);
  return image;
}

// A button with a small picture at its left and its caption in the rest.
Button& IconButton(GameObject& parent, const std::string& name, const std::string& caption, const std::string& icon,
                   Vector2 anchor, Vector2 position, Vector2 size, Color color, float fontSize) {
  Button& button = MakeButton(parent, name, caption, anchor, position, size, color, fontSize);
  const float iconSize = size.y * 0.55f;
  AddImage(Box(button.gameObject(), "Icon", {0, 0.5f}, {22 + iconSize / 2, 0}, {iconSize, iconSize}), colors::white, icon);
  auto* label = button.gameObject().Find("Label")->GetComponent<RectTransform>();
  label->SetAnchoredPosition({(iconSize + 10) / 2, 0});
  label->SetSizeDelta({-(iconSize + 40), 0});
  return button;
}

// What every card shows: its plate, the in-use mark (a green plate with a tick and the words),
// its picture and its three buttons, wired into `view`.
void BuildCard(GameObject& card, ShopItemView& view) {
  card.AddComponent<RectTransform>();
  Sliced(card, "ui/panel_inner", kInnerBorder, colors::white, true);

  GameObject& inUse = Fill(card, "InUse");
  Sliced(Fill(inUse, "Glow"), "ui/panel_inner", kInnerBorder, kInUseTint);
  GameObject& ribbon = Box(inUse, "Ribbon", {0.5f, 0}, {0, kButtonsY}, {420, 120});
  Sliced(ribbon, "ui/ribbon_green", kRibbonBorder);
  Localised(Label(ribbon, "Words", "In use", {0.5f, 0.5f}, {0, 4}, {220, 90}, 48, colors::white), texts::kInUse)
      .SetOutlineWidth(4);
  AddImage(Box(inUse, "Tick", {1, 1}, {-52, -52}, {84, 84}), colors::white, "ui/icon_tick");
  view.selected = &inUse;

  view.iconSkin = &AddImage(Box(card, "Picture", {0.5f, 1}, {0, -200}, {320, 320}), colors::white);
  view.useBtn = &Localised(MakeButton(card, "Use", "Use", {0.5f, 0}, {0, kButtonsY}, {300, 120}, colors::blue, 54), texts::kUse);
  view.buywCoinBtn = &IconButton(card, "Buy", std::to_string(ShopItemView::kCoinPrice), "ui/coin", {0.5f, 0},
                                 {-108, kButtonsY}, {206, 120}, colors::gold, 50);
  // The advert's mark as the other advert buttons carry it: the caption keeps the button's width,
  // which the longer languages need.
  Button& advert = Localised(MakeButton(card, "Advert", "Watch", {0.5f, 0}, {108, kButtonsY}, {206, 120}, colors::green, 42),
                             texts::kWatch);
  Localised(Badge(advert.gameObject(), "AdMark", {-14, -14}, 56, colors::red, "AD"), texts::kAdMark);
  view.buywAdsBtn = &advert;
}

void BuildDogCard(GameObject& card) {
  auto& view = card.AddComponent<ShopUnit>();
  BuildCard(card, view);
  view.genderMark = &AddImage(Box(card, "Mark", {0, 1}, {62, -62}, {84, 84}), colors::white);
}

template <class View>
void BuildSkinCard(GameObject& card) {
  BuildCard(card, card.AddComponent<View>());
}

// The shown tab's raised button, drawn over its tab button; it takes no presses, so the tab
// button under it still does.
void TabMark(GameObject& tab, const std::string& caption, int text, float x) {
  GameObject& mark = Box(tab, "Mark", {0.5f, 1}, {x, kTabsY + 6}, {kTabSize.x + 16, kTabSize.y + 16});
  Sliced(mark, "ui/button_blue", kButtonBorder);
  Localised(AddText(Fill(mark, "Label"), caption, kTabFont, colors::white, true), text).SetOutlineWidth(kTabFont / 14);
}

// One tab: its mark and its scrolling list, the list builder of type `List` over cards from
// `card`.
template <class List>
List& BuildTab(GameObject& frame, const std::string& name, int text, float x, const std::string& cardName,
               Template::Builder card, IUiAdverts& adverts) {
  GameObject& tab = Fill(frame, name);
  TabMark(tab, name, text, x);
  const float listHeight = kFrameSize.y - kListTop - kListBottom;
  GameObject& list = Box(tab, "List", {0.5f, 0}, {0, kListBottom}, {kListWidth, listHeight}, {0.5f, 0});
  AddImage(list, {1, 1, 1, 0}, "", true);  // presses between the cards reach the list
  auto& scroll = list.AddComponent<ScrollView>();
  GameObject& content = Box(list, "Content", {0.5f, 1}, {0, 0}, {kListWidth, listHeight}, {0.5f, 1});
  auto& grid = content.AddComponent<GridLayout>();
  grid.columns = 2;
  grid.cellSize = kCardSize;
  grid.spacing = {kCardGap, kCardGap};
  grid.padding = {0, kCardGap};
  scroll.SetContent(content.GetComponent<RectTransform>());

  auto& builder = tab.AddComponent<List>(adverts);
  builder.itemTemplate = Template(cardName, std::move(card));
  builder.transformListObj = &content;
  tab.SetActive(false);
  return builder;
}

}  // namespace

ShopPanel& Build(GameObject& root, IUiAdverts& adverts) {
  GameObject& shop = Fill(root, "Shop");
  auto& panel = shop.AddComponent<ShopPanel>(adverts);
  // The whole screen is the shop's: its picture swallows presses meant for what is under it.
  panel.backdrop = &AddImage(Fill(shop, "Backdrop"), colors::white, "", true);
  panel.backdrop->SetPreserveAspect(false);
  panel.listSpriteBG = CurrentSkinConfig().listSpriteBG;

  GameObject& top = Box(shop, "Top", {0.5f, 1}, {0, -120}, {1040, 150});
  GameObject& coins = Box(top, "Coins", {0, 0.5f}, {190, 0}, {340, 110});
  Sliced(coins, "ui/bar_frame", {40, 30, 40, 30});
  AddImage(Box(coins, "CoinIcon", {0, 0.5f}, {50, 0}, {90, 90}), colors::white, "ui/coin");
  panel.CoinText = &Label(coins, "Amount", "0", {0.5f, 0.5f}, {40, 0}, {220, 90}, 58, colors::white);
  Button& coinAdvert = IconButton(top, "CoinAdvert", "+" + std::to_string(ShopPanel::kCoinReward), "ui/icon_advert",
                                  {0, 0.5f}, {540, 0}, {290, 124}, colors::green, 54);
  coinAdvert.onClick() += Delegate<>::Bind(&panel, &ShopPanel::WatchAds100Coin);
  Button& close = MakeButton(top, "Close", "", {1, 0.5f}, {-70, 0}, {kMinTouch + 10, kMinTouch + 10}, colors::red);
  AddImage(Fill(close.gameObject(), "Cross"), colors::white, "ui/close");
  close.onClick() += Delegate<>::Bind(&panel, &ShopPanel::Close);

  GameObject& frame = Box(shop, "Frame", {0.5f, 1}, {0, kFrameTop}, kFrameSize, {0.5f, 1});
  Sliced(frame, "ui/panel", {70, 70, 70, 70}, colors::white, true);
  GameObject& ribbon = Box(frame, "Ribbon", {0.5f, 1}, {0, 0}, {820, 170});
  Sliced(ribbon, "ui/ribbon_gold", kRibbonBorder);
  GameObject& title = Fill(ribbon, "Title");
  title.GetComponent<RectTransform>()->SetSizeDelta({-240, -40});
  Localised(AddText(title, "Shop", 66, colors::white, true), texts::kShop).SetOutlineWidth(5);

  GameObject& tabs = Box(frame, "Tabs", {0.5f, 1}, {0, kTabsY}, {kListWidth, kTabSize.y});
  const char* names[] = {"Dogs", "Houses", "Backgrounds"};
  const int textNumbers[] = {texts::kDogs, texts::kHouses, texts::kBackgrounds};
  void (ShopPanel::*shows[])() = {&ShopPanel::ShowShopSkin, &ShopPanel::ShowShopHouse, &ShopPanel::ShowShopBG};
  for (int i = 0; i < 3; ++i) {
    Button& tab = Localised(MakeButton(tabs, names[i], names[i], {0.5f, 0.5f},
                                       {kTabStep * static_cast<float>(i - 1), 0}, kTabSize, colors::grey, kTabFont),
                            textNumbers[i]);
    tab.onClick() += Delegate<>::Bind(&panel, shows[i]);
  }
  panel.shopSkin = &BuildTab<SkinShop>(frame, names[0], textNumbers[0], -kTabStep, "Dog", BuildDogCard, adverts);
  panel.shopHouse = &BuildTab<HouseShop>(frame, names[1], textNumbers[1], 0, "House", BuildSkinCard<ShopHouseUnit>, adverts);
  panel.shopBG = &BuildTab<BackgroundShop>(frame, names[2], textNumbers[2], kTabStep, "Background",
                                           BuildSkinCard<ShopBgUnit>, adverts);
  for (ShopListBuilder* list : panel.Tabs()) list->shopPanel = &panel;
  panel.BuildAhead();
  shop.SetActive(false);
  return panel;
}

}  // namespace woffin::shop_screen

namespace woffin {

ShopPanel& BuildShopPanel(GameObject& root, IUiAdverts& adverts) { return shop_screen::Build(root, adverts); }

}  // namespace woffin
