// The shop through its real buttons, over the menu after one win: its lists rebuilt whole, the
// 500-coin and the advert purchases, the use buttons, the coin advert, the coin changes it
// applies only while it shows, the rectangle banner around it, and the choices reaching the
// menu at once and the stored record.

#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/GameEvent.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "rewards/NotEnoughtCoinPanel.h"
#include "skins/GameSkins.h"
#include "tests/ui/ScreensFixture.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/ShopPanel.h"
#include "ui/ShopUnit.h"

namespace woffin::ui_test {
namespace {

constexpr const char* kShop = "Screens/Shop";
constexpr const char* kCoins = "Screens/Shop/Top/Coins/Amount";

// One tab: its object under the frame, its cards' names and its kind.
struct Tab {
  const char* object;
  const char* card;
  ETypeSkin kind;
};
constexpr Tab kDogs{"Dogs", "Dog", ETypeSkin::Character};
constexpr Tab kHouses{"Houses", "House", ETypeSkin::House};
constexpr Tab kBackgrounds{"Backgrounds", "Background", ETypeSkin::Background};

class ShopTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    record.manager.ChangeLevelScore(ETypeLevel::Normal, 1, 1);  // the menu shows its buttons after a win
    ReturnToMenu();
  }

  static std::string TabPath(const Tab& tab) { return std::string(kShop) + "/Frame/" + tab.object; }
  static std::string Card(const Tab& tab, int i) {
    return TabPath(tab) + "/List/Content/" + tab.card + " " + std::to_string(i);
  }
  // The card's part that shows: "InUse", "Use", or "Buy" (with "Advert") for a skin to buy.
  std::string State(const Tab& tab, int i) {
    for (const char* part : {"InUse", "Use", "Buy"})
      if (Shown(Card(tab, i) + "/" + part)) return part;
    return "nothing";
  }

  void OpenFromMenu() {
    Tap("Screens/MainMenu/Buttons/Shop");
    Seconds(0.1);
  }
  void Close() {
    Tap(std::string(kShop) + "/Top/Close");
    Seconds(0.1);
  }
  void ShowTab(const Tab& tab) {
    Tap(std::string(kShop) + "/Frame/Tabs/" + tab.object);
    Seconds(0.1);
  }
  // A press on a card's button, its list scrolled to it first.
  void TapCard(const Tab& tab, int i, const char* button) {
    auto* list = Object(TabPath(tab) + "/List").GetComponent<ScrollView>();
    list->ScrollTo(*Object(Card(tab, i)).GetComponent<RectTransform>());
    Tap(Card(tab, i) + "/" + button);
  }

  void SetCoins(int coins) { record.manager.ChangPlayerCoin(coins - player().coins); }
  bool Owns(ETypeSkin kind, int i) { return record.manager.GetDataSkin(kind, i) > 0; }
  ShopListBuilder& Builder(const Tab& tab) { return *Object(TabPath(tab)).GetComponent<ShopListBuilder>(); }
  // The cards under a list's content that are not on their way out.
  int LiveCards(const Tab& tab) {
    int n = 0;
    for (const auto& child : Object(TabPath(tab) + "/List/Content").children())
      if (!child->destroyPending()) ++n;
    return n;
  }
};

TEST_F(ShopTest, EachListBuilderLeavesOneViewPerEntryHoweverOftenItIsBuilt) {
  OpenFromMenu();
  for (const Tab& tab : {kDogs, kHouses, kBackgrounds}) {
    SCOPED_TRACE(tab.object);
    ShowTab(tab);
    const int entries = static_cast<int>(CurrentSkinConfig().ListOf(tab.kind)->size());
    ShopListBuilder& builder = Builder(tab);
    builder.Init();
    builder.Init();  // twice in one frame
    Seconds(0.1);
    builder.Init();
    Seconds(0.1);
    ASSERT_EQ(static_cast<int>(builder.listItem.size()), entries);
    EXPECT_EQ(LiveCards(tab), entries);
    EXPECT_EQ(static_cast<int>(Object(TabPath(tab) + "/List/Content").children().size()), entries)
        << "the views of the earlier builds are gone";
    for (int i = 0; i < entries; ++i) {
      GameObject* view = builder.listItem[static_cast<std::size_t>(i)].get();
      ASSERT_NE(view, nullptr);
      EXPECT_EQ(view->name(), std::string(tab.card) + " " + std::to_string(i));
      EXPECT_EQ(view->GetComponent<ShopItemView>()->idSkin, i);
    }
  }
}

TEST_F(ShopTest, OpensOnTheDogsThenKeepsTheTabAndTheCompletePanelOpensTheDogs) {
  OpenFromMenu();
  EXPECT_TRUE(Shown(TabPath(kDogs)));
  EXPECT_FALSE(Shown(TabPath(kHouses)));
  EXPECT_EQ(State(kDogs, 0), "InUse");
  EXPECT_EQ(State(kDogs, 1), "InUse") << "a new player uses dog 0 and dog 1";
  EXPECT_EQ(State(kDogs, 2), "Buy");
  ShowTab(kHouses);
  EXPECT_TRUE(Shown(TabPath(kHouses)));
  EXPECT_FALSE(Shown(TabPath(kDogs)));
  Close();
  EXPECT_FALSE(Shown(kShop));
  OpenFromMenu();
  EXPECT_TRUE(Shown(TabPath(kHouses))) << "from the menu, the tab last shown";

  Close();
  Tap("Screens/MainMenu/Play");
  Seconds(0.5);
  screens.complete->gameObject().SetActive(true);
  Seconds(1.5);
  Tap("Screens/CompletePanel/Frame/Shop");
  Seconds(0.1);
  EXPECT_TRUE(Shown(kShop));
  EXPECT_TRUE(Shown(TabPath(kDogs))) << "the complete panel opens the dogs";
}

// Each case opens the shop with `coins` and taps the coin button of one dog. `female`: the dog
// is at an odd position, so the female choice follows it.
TEST_F(ShopTest, ACoinPurchaseTakesFiveHundredCoinsOrOpensTheOffer) {
  struct Case {
    const char* name;
    int coins;
    int dog;
    bool bought;
  };
  const Case cases[] = {
      {"exactly 500, a male dog", 500, 2, true},
      {"exactly 500, a female dog", 500, 3, true},
      {"499", 499, 2, false},
      {"1240", 1240, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    record.manager.ChangeDataSkin(ETypeSkin::Character, c.dog, -1);
    record.manager.ChangeCurrentSkinMale(0);
    record.manager.ChangeCurrentSkinFemale(1);
    SetCoins(c.coins);
    OpenFromMenu();
    EXPECT_EQ(TextAt(kCoins), std::to_string(c.coins));
    TapCard(kDogs, c.dog, "Buy");
    const bool female = c.dog % 2 == 1;
    EXPECT_EQ(Owns(ETypeSkin::Character, c.dog), c.bought);
    EXPECT_EQ(Shown("Screens/NotEnoughCoins"), !c.bought);
    if (c.bought) {
      EXPECT_EQ(player().coins, c.coins - 500);
      EXPECT_EQ(female ? player().currentSkinFemale : player().currentSkinMale, c.dog);
      EXPECT_EQ(female ? player().currentSkinMale : player().currentSkinFemale, female ? 0 : 1) << "the other choice stays";
      Seconds(0.3);
      EXPECT_GT(std::stoi(TextAt(kCoins)), c.coins - 500) << "the counter is on its way down";
      Seconds(0.6);
      EXPECT_EQ(TextAt(kCoins), std::to_string(c.coins - 500));
      EXPECT_EQ(State(kDogs, c.dog), "InUse") << "the list is rebuilt and shows the dog in use";
      EXPECT_EQ(State(kDogs, female ? 1 : 0), "Use") << "the dog it replaces can be used again";
      EXPECT_EQ(State(kDogs, female ? 0 : 1), "InUse");
    } else {
      EXPECT_EQ(player().coins, c.coins);
      EXPECT_EQ(TextAt("Screens/NotEnoughCoins/Frame/Total/Coins"), std::to_string(c.coins));
      EXPECT_EQ(State(kDogs, c.dog), "Buy");
      screens.notEnoughCoins->gameObject().SetActive(false);
    }
    Close();
  }
}

// On a dog's card, a purchase once started (its coins checked, or its advert rewarded) is not
// started again by the card's other purchase button or a second press.
TEST_F(ShopTest, ADogsCardStartsOnePurchaseOnly) {
  SetCoins(1240);
  OpenFromMenu();
  auto* card = Object(Card(kDogs, 2)).GetComponent<ShopUnit>();
  card->UnlockWithCoin();
  card->UnlockWithCoin();
  card->UnlockWithAds();
  EXPECT_EQ(player().coins, 740);
  EXPECT_TRUE(adverts.rewarded.empty());
  Seconds(0.1);  // the views of the list before the purchase gone

  auto* other = Object(Card(kDogs, 3)).GetComponent<ShopUnit>();
  other->UnlockWithAds();
  adverts.Grant();
  other->UnlockWithCoin();
  other->UnlockWithAds();
  EXPECT_EQ(player().coins, 740);
  EXPECT_EQ(adverts.rewarded.size(), 1u);
  EXPECT_TRUE(Owns(ETypeSkin::Character, 3));
}

TEST_F(ShopTest, AnAdvertPurchasePaysOnlyWhenTheAdvertIsRewarded) {
  struct Case {
    Tab tab;
    int index;
    int replaced;  // the skin in use before
  };
  SetCoins(100);
  OpenFromMenu();
  for (const Case& c : {Case{kDogs, 3, 1}, Case{kHouses, 1, 0}, Case{kBackgrounds, 1, 0}}) {
    SCOPED_TRACE(c.tab.object);
    ShowTab(c.tab);
    adverts.rewarded.clear();
    TapCard(c.tab, c.index, "Advert");
    EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"unlock_skin_byAds"});
    Seconds(2);
    EXPECT_FALSE(Owns(c.tab.kind, c.index)) << "nothing before the reward";
    EXPECT_EQ(State(c.tab, c.index), "Buy");
    adverts.Grant();
    EXPECT_TRUE(Owns(c.tab.kind, c.index));
    EXPECT_EQ(player().coins, 100);
    Seconds(0.1);
    EXPECT_EQ(State(c.tab, c.index), "InUse");
    EXPECT_EQ(State(c.tab, c.replaced), "Use");
  }
  EXPECT_EQ(player().currentSkinFemale, 3);
  EXPECT_EQ(player().currentSkinMale, 0);
  EXPECT_EQ(player().currentSkinHouse, 1);
  EXPECT_EQ(player().currentSkinBG, 1);
}

// The advert's reward arrives after its card was built anew (the tab shown again meanwhile): the
// skin it paid for is the player's and in use all the same.
TEST_F(ShopTest, AnAdvertRewardedAfterItsCardWasRebuiltStillPays) {
  OpenFromMenu();
  TapCard(kDogs, 3, "Advert");
  ShowTab(kDogs);
  Seconds(0.1);
  adverts.Grant();
  EXPECT_TRUE(Owns(ETypeSkin::Character, 3));
  EXPECT_EQ(player().currentSkinFemale, 3);
  ShowTab(kDogs);
  EXPECT_EQ(State(kDogs, 3), "InUse");
}

TEST_F(ShopTest, UsingAnOwnedSkinChoosesItWithoutPaying) {
  SetCoins(600);
  record.manager.ChangeDataSkin(ETypeSkin::Character, 2, 1);  // won on the lucky spin: owned, not in use
  record.manager.ChangeDataSkin(ETypeSkin::House, 1, 1);
  OpenFromMenu();
  EXPECT_EQ(State(kDogs, 2), "Use");
  TapCard(kDogs, 2, "Use");
  EXPECT_EQ(player().currentSkinMale, 2);
  EXPECT_EQ(player().currentSkinFemale, 1);
  Seconds(0.1);
  EXPECT_EQ(State(kDogs, 0), "Use");
  EXPECT_EQ(State(kDogs, 2), "InUse");
  ShowTab(kHouses);
  TapCard(kHouses, 1, "Use");
  EXPECT_EQ(player().currentSkinHouse, 1);
  EXPECT_EQ(player().coins, 600);
}

// A skin that became the player's while the shop was closed (the lucky spin, the skin-progress
// reward) shows as owned when the shop opens again, on the tab it kept.
TEST_F(ShopTest, ASkinWonWhileTheShopWasClosedIsNotOfferedForSale) {
  OpenFromMenu();
  ASSERT_EQ(State(kDogs, 2), "Buy");
  Close();
  record.manager.ChangeDataSkin(ETypeSkin::Character, 2, 1);
  record.manager.ChangeCurrentSkinFemale(3);
  record.manager.ChangeDataSkin(ETypeSkin::Character, 3, 1);
  OpenFromMenu();
  EXPECT_EQ(State(kDogs, 2), "Use");
  EXPECT_EQ(State(kDogs, 3), "InUse");
  EXPECT_EQ(State(kDogs, 1), "Use");
}

TEST_F(ShopTest, ACoinChangeReachesTheBalanceOnlyWhileTheShopShows) {
  SetCoins(300);
  auto notify = [](int change) { EventDispatcher<GameEvent>::Instance().NotifyEvent(GameEvent::coin_change, change); };
  notify(50);
  EXPECT_EQ(player().coins, 300) << "the shop was never shown";
  OpenFromMenu();
  notify(50);
  EXPECT_EQ(player().coins, 350);
  Seconds(0.4);
  const int running = std::stoi(TextAt(kCoins));
  EXPECT_GT(running, 300);
  EXPECT_LT(running, 350);
  Seconds(0.5);
  EXPECT_EQ(TextAt(kCoins), "350");
  Close();
  notify(-500);
  notify(50);
  EXPECT_EQ(player().coins, 350) << "hidden again";
  OpenFromMenu();
  EXPECT_EQ(TextAt(kCoins), "350");
  notify(-50);
  EXPECT_EQ(player().coins, 300);
}

TEST_F(ShopTest, TheCoinAdvertPaysFiftyOnlyWhenRewarded) {
  SetCoins(480);
  OpenFromMenu();
  Tap(std::string(kShop) + "/Top/CoinAdvert");
  EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"reward_ads_50coin"});
  Seconds(2);
  EXPECT_EQ(player().coins, 480);
  adverts.Grant();
  EXPECT_EQ(player().coins, 530);
  Seconds(0.9);
  EXPECT_EQ(TextAt(kCoins), "530");
}

// Opening hides the rectangle banner a second later; closing brings it back only over the
// complete panel.
TEST_F(ShopTest, TheRectangleBannerGoesAwayWithTheShopAndComesBackOverTheCompletePanel) {
  const int hides = surfaces.rectangleHides;
  OpenFromMenu();
  Seconds(0.8);
  EXPECT_EQ(surfaces.rectangleHides, hides);
  Seconds(0.2);
  EXPECT_EQ(surfaces.rectangleHides, hides + 1);
  const int shows = surfaces.rectangleShows;
  Close();
  EXPECT_EQ(surfaces.rectangleShows, shows) << "closed over the menu";

  Tap("Screens/MainMenu/Play");
  Seconds(0.5);
  screens.complete->gameObject().SetActive(true);
  Seconds(1.5);
  Tap("Screens/CompletePanel/Frame/Shop");
  Seconds(1.1);
  const int showsOverPanel = surfaces.rectangleShows;
  Close();
  EXPECT_EQ(surfaces.rectangleShows, showsOverPanel + 1) << "closed over the complete panel";
}

// A choice shows at once: the shop's own backdrop, and the menu's backdrop and dog under it; and
// it is in the stored record a next start reads.
TEST_F(ShopTest, AChoiceShowsAtOnceAndIsStored) {
  const SkinConfig& skins = CurrentSkinConfig();
  SetCoins(1000);
  OpenFromMenu();
  EXPECT_EQ(Object(std::string(kShop) + "/Backdrop").GetComponent<Image>()->sprite(), skins.listSpriteBG[0]);
  TapCard(kDogs, 2, "Buy");
  ShowTab(kBackgrounds);
  TapCard(kBackgrounds, 1, "Buy");
  EXPECT_EQ(Object(std::string(kShop) + "/Backdrop").GetComponent<Image>()->sprite(), skins.listSpriteBG[1]);
  EXPECT_EQ(Object("Screens/MainMenu/Backdrop").GetComponent<Image>()->sprite(), skins.listSpriteBG[1]);
  EXPECT_EQ(Object("Screens/MainMenu/Mascot").GetComponent<Image>()->sprite(), skins.listSkinCharacter[2].icon);
  Close();
  Tap("Screens/MainMenu/Play");
  Seconds(0.5);
  EXPECT_EQ(Object("Backdrop").GetComponent<SpriteRenderer>()->sprite(), skins.listSpriteBG[1]);

  record.manager.Flush();
  PlayerDataManager next(record.preferences, record.saveFile, record.manager.catalogue());
  next.LoadData();
  EXPECT_EQ(next._playerData.currentSkinMale, 2);
  EXPECT_EQ(next._playerData.currentSkinBG, 1);
  EXPECT_EQ(next._playerData.coins, 0);
  EXPECT_GT(next.GetDataSkin(ETypeSkin::Character, 2), 0);
  EXPECT_GT(next.GetDataSkin(ETypeSkin::Background, 1), 0);
}

}  // namespace
}  // namespace woffin::ui_test
