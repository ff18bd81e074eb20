// The skin cards and the new-skin popup as the screens build them: the card's label and tint by
// its stored flags, the popup's walk through its cards, and the advert unlock that stores the
// card's flags only when rewarded, also once the popup has destroyed the card.

#include "SkinPanelsFixture.h"
#include "player_data/SkinSaver.h"
#include "scenes/ui/UiKit.h"

namespace woffin::skins_test {
namespace {

// The popup offers the dogs a new player does not own: dogs 2, 3, ... of the catalogue.
constexpr int kFirstOffered = 2;

class SkinCardTest : public SkinPanelsTest {
 protected:
  // A card of dog `index` on the canvas, by itself.
  SkinPanel& PlaceCard(int index) {
    BuildScope scope(host.engine());
    GameObject& card = SkinCardTemplate(index, adverts).Instantiate(&Object("Screens"));
    // The card's first frame must run before a test reads its label and tint.
    host.Step();
    return *card.GetComponent<SkinPanel>();
  }
  // The owned flag is stored under the skin's bare name, and the active flag under the same name
  // with "active" in front.
  std::string OwnedKey(int dog) { return SmallCatalogue().listSkinCharacter[static_cast<std::size_t>(dog)].config.skinName; }
  std::string ActiveKey(int dog) { return "active" + OwnedKey(dog); }
  // A key that was never saved reads as 0, the same as not owned or not active.
  int Stored(const std::string& key) { return saveFile.LoadInt(key, 0); }
  SkinPanel* ShownCard() { return popup->_newSkinPanel.get(); }
};

TEST_F(SkinCardTest, TheLabelAndTintFollowTheStoredFlags) {
  const struct {
    const char* name;
    int owned, active;
    const char* label;
    bool adMark;
  } cases[] = {{"not owned", 0, 0, "GET IT", true},
               {"owned, not active", 1, 0, "SELECT", false},
               {"owned and active", 1, 1, "USED", false}};
  // Each case takes the next dog, 3, 4 and 5, so the flags saved for one do not affect another;
  // the run also covers both genders.
  int dog = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The flags are saved before the card is placed, because it takes its look from them when it
    // is shown.
    saveFile.SaveInt(OwnedKey(dog), c.owned);
    saveFile.SaveInt(ActiveKey(dog), c.active);
    SkinPanel& card = PlaceCard(dog);
    EXPECT_EQ(card._text->text(), c.label);
    EXPECT_EQ(card._color->color(), c.active == 1 ? card._usedColor : card._unusedColor);
    EXPECT_EQ(card._adsLogo->activeSelf(), c.adMark);
    EXPECT_EQ(card.GetSkinType()->Index(), dog);
    EXPECT_EQ(card.GetSkinType()->Gender(), dog % 2 == 0 ? Gender::Male : Gender::Female);
    EXPECT_EQ(Stored(ActiveKey(dog)), c.active) << "showing a card changes none of its flags";
    ++dog;
  }
}

TEST_F(SkinCardTest, ThePopupOffersEachCardOnceInOrderAndThenNothing) {
  const int cards = popup->_dataSkins.CountSkins();
  ASSERT_EQ(cards, kCharacters - kFirstOffered);
  for (int i = 0; i < cards; ++i) {
    SCOPED_TRACE(i);
    popup->TryOpen();
    ASSERT_TRUE(popup->gameObject().activeSelf());
    ASSERT_NE(ShownCard(), nullptr);
    EXPECT_EQ(ShownCard()->GetSkinType()->Index(), kFirstOffered + i);
    // The stored index counts the cards already offered and moves on at opening, not at closing: 1
    // after the first.
    EXPECT_EQ(Stored(SkinSaver::IndexNewSkin), i + 1);
    host.StepSeconds(0.6);
    Tap("Screens/NewSkin/Frame/Close");
    host.Step();
    EXPECT_FALSE(popup->gameObject().activeSelf());
  }
  // With all cards offered, the popup stays closed and the counter stays at the number of cards
  // instead of growing.
  popup->TryOpen();
  EXPECT_FALSE(popup->gameObject().activeSelf()) << "every card was offered";
  EXPECT_EQ(Stored(SkinSaver::IndexNewSkin), cards);
}

TEST_F(SkinCardTest, TappingACardNotOwnedAsksForTheAdvertAndClosesAndOnlyTheRewardUnlocksIt) {
  // The first pass offers dog 2 and lets the advert end without a reward; the second starts from
  // index 1, offers dog 3 and grants it. Separate dogs keep the stored flags apart.
  for (bool rewarded : {false, true}) {
    SCOPED_TRACE(rewarded ? "rewarded" : "not rewarded");
    saveFile.SaveInt(SkinSaver::IndexNewSkin, rewarded ? 1 : 0);
    const int dog = kFirstOffered + (rewarded ? 1 : 0);
    // The list would otherwise still hold the request of the first pass.
    adverts.rewarded.clear();
    popup->TryOpen();
    host.StepSeconds(0.6);
    ASSERT_NE(ShownCard(), nullptr);
    Tap("Screens/NewSkin/SkinCard/Button");
    EXPECT_EQ(adverts.rewarded, std::vector<std::string>{"unlock_skin"});
    EXPECT_FALSE(popup->gameObject().activeSelf()) << "the popup closes at once";
    // The popup is hidden at the tap, but its card is gone only after the next frame.
    host.Step();
    EXPECT_EQ(ShownCard(), nullptr) << "the card is destroyed";
    // The tap by itself unlocks nothing, even in the pass that is rewarded later.
    EXPECT_EQ(Stored(OwnedKey(dog)), 0);
    // The reward arrives when the card no longer exists, so what it runs must store the flags
    // without touching the card.
    if (rewarded) adverts.Grant();
    else adverts.pendingReward = nullptr;  // the advert closed early
    EXPECT_EQ(Stored(OwnedKey(dog)), rewarded ? 1 : 0);
    EXPECT_EQ(Stored(ActiveKey(dog)), rewarded ? 1 : 0);
    EXPECT_EQ(manager.GetDataSkin(ETypeSkin::Character, dog), -1) << "cards keep their own flags only";
  }
}

TEST_F(SkinCardTest, AnOwnedCardIsChosenAtOnceWithoutAnAdvert) {
  // Owned but not active, so the card starts as "SELECT" and the tap has to turn it into "USED".
  saveFile.SaveInt(OwnedKey(5), 1);
  SkinPanel& card = PlaceCard(5);
  // No skin has index -1, so a 5 at the end proves that the handler ran and was given this card's
  // skin.
  int chosen = -1;
  card.OnClick += Delegate<const SkinType&>::Keyed(&chosen, [&chosen](const SkinType& type) { chosen = type.Index(); });
  Tap("Screens/SkinCard/Button");
  EXPECT_TRUE(adverts.rewarded.empty());
  EXPECT_EQ(card._text->text(), "USED");
  EXPECT_EQ(Stored(ActiveKey(5)), 1);
  EXPECT_EQ(chosen, 5);
}

}  // namespace
}  // namespace woffin::skins_test
