/*
 * Runs the reward wheel: the prize is drawn before the wheel moves, the motion ends at its
 * segment, and the payment follows. OnEnable binds the buttons and calls Init, which settles the
 * two skins on offer, refreshes the free spin and pays a prize still pending. The three spin
 * buttons meet in Spin, whose tween ends in ClaimReward. Between those two the drawn index is kept
 * in the preferences. Rewards, icons and wheel items share one index per segment.
 */
#include "rewards/PopupSpin.h"

#include <cmath>

#include "platform/clock/Clock.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "player_data/PersistedKeys.h"
#include "player_data/PlayerDataManager.h"
#include "skins/GameSkins.h"
#include "ui/PlayerRecord.h"
#include "ui/NotEnoughCoinsOffer.h"
#include "ui/UIHandler.h"
#include "ui/UiMotion.h"
#include "ui/UiSound.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"

namespace woffin {

namespace {

constexpr ETypeSkin kSkinKinds[] = {ETypeSkin::Character, ETypeSkin::House, ETypeSkin::Background};

int SkinCount(ETypeSkin type) { return PlayerDataManager::Instance().catalogue().SkinCount(type); }

// Owned, or not a skin of the catalogue at all: either way not one to offer.
bool CannotBeOffered(const SpinRewardSkin& skin) {
  // The range comes first, so GetDataSkin is asked only about ids the catalogue holds.
  if (skin.id < 0 || skin.id >= SkinCount(skin.typeSkin)) return true;
  return PlayerDataManager::Instance().GetDataSkin(skin.typeSkin, skin.id) > 0;
}

// Where SkinFromJson yields no skin the fallback stands in. Nothing is written back here.
SpinRewardSkin LoadSkin(const char* key, SpinRewardSkin fallback) {
  return SkinFromJson(Stores::Preferences().GetString(key)).value_or(fallback);
}

// Child 0 of a wheel item carries the picture and child 1 the value text. With one missing the
// result is null and the callers skip that item.
Image* IconOf(const Ref<GameObject>& item) {
  if (!item || item->children().empty()) return nullptr;
  return item->children()[0]->GetComponent<Image>();
}

Text* ValueTextOf(const Ref<GameObject>& item) {
  if (!item || item->children().size() < 2) return nullptr;
  return item->children()[1]->GetComponent<Text>();
}

}  // namespace

void PopupSpin::SetWheel(const SpinWheelData& wheel) {
  // Init may set the skin segments' rates to 0 in this list, so the rates given here hold only
  // until then.
  spinRewards = wheel.rewards;
  itemIcons = wheel.icons;
  for (std::size_t i = 0; i < itemRW.size() && i < itemIcons.size(); ++i)
    if (Image* icon = IconOf(itemRW[i])) icon->SetSprite(itemIcons[i]);
}

void PopupSpin::OnEnable() {
  if (btnFree) btnFree->onClick() += Delegate<>::Bind(this, &PopupSpin::FreeSpin);
  if (btnCoin) btnCoin->onClick() += Delegate<>::Bind(this, &PopupSpin::SpinByCoin);
  if (btnADs) btnADs->onClick() += Delegate<>::Bind(this, &PopupSpin::SpinByAds);
  if (btnClosePopup) btnClosePopup->onClick() += Delegate<>::Bind(this, &PopupSpin::ClosePopup);
  Init();
}

// Undoes the bindings of OnEnable, so that a press after the next showing runs its handler once.
void PopupSpin::OnDisable() {
  if (btnFree) btnFree->onClick() -= Delegate<>::Bind(this, &PopupSpin::FreeSpin);
  if (btnCoin) btnCoin->onClick() -= Delegate<>::Bind(this, &PopupSpin::SpinByCoin);
  if (btnADs) btnADs->onClick() -= Delegate<>::Bind(this, &PopupSpin::SpinByAds);
  if (btnClosePopup) btnClosePopup->onClick() -= Delegate<>::Bind(this, &PopupSpin::ClosePopup);
}

void PopupSpin::Init() {
  // A default skin passes the same test as a stored one below, so one the player already owns is
  // replaced too.
  skin1 = LoadSkin(keys::rw_skin_1, kDefaultSkin1);
  skin2 = LoadSkin(keys::rw_skin_2, kDefaultSkin2);
  if (IsUnlockAllSkin()) {
    // With everything owned a skin prize would bring nothing new. A rate of 0 takes the segment's
    // share out of the draw in RewardIndexOf.
    for (int segment : {kSkinSegment1, kSkinSegment2})
      if (segment < static_cast<int>(spinRewards.size())) spinRewards[static_cast<std::size_t>(segment)].rate = 0;
    skin1 = kDefaultSkin1;
    skin2 = kDefaultSkin2;
  } else {
    if (CannotBeOffered(skin1)) GetRandomSkinReward(1);
    if (CannotBeOffered(skin2)) GetRandomSkinReward(2);
  }
  ChangeItemSkin();
  for (std::size_t i = 0; i < itemRW.size() && i < spinRewards.size(); ++i)
    if (Text* value = ValueTextOf(itemRW[i])) value->SetText(std::to_string(spinRewards[i].value));
  // An amount of 0 counts the text from the balance to itself, which simply shows it.
  UpdateCoin(0);
  CheckFreeSpin();
  // A turn paid for (a free spin, 100 coins or an advert) that the game left before it stopped
  // (the app killed, the popup closed by the back key): its prize is paid now, on the wheel
  // standing at its segment.
  const int pending = Stores::Preferences().GetInt(keys::rw_spin_pending, -1);
  // -1 means no turn is owed, and the range test passes over an index this wheel does not have. A
  // turn still under way is left alone, because its own tween pays it.
  if (!spinning && pending >= 0 && pending < static_cast<int>(spinRewards.size()) && spinWheel) {
    rewardIndex = pending;
    Vector3 euler = spinWheel->transform().localEulerAngles();
    euler.z = StopAngle(rewardIndex);
    spinWheel->transform().SetLocalEulerAngles(euler);
    ClaimReward();
  }
}

void PopupSpin::FreeSpin() {
  if (spinning) return;
  PlayerDataManager& manager = PlayerDataManager::Instance();
  // CheckFreeSpin shows this button only while the count is above 0. The spent spin is saved
  // before the wheel starts.
  manager._playerData.spinCount -= 1;
  manager.SaveDataPlayer();
  Spin();
}

void PopupSpin::SpinByCoin() {
  if (spinning) return;
  // When the player is short of coins the press ends here, before anything is taken.
  if (OfferCoinsWhenShort(kSpinPrice)) return;
  PlayClickSound();
  UpdateCoin(-kSpinPrice);
  Spin();
}

void PopupSpin::SpinByAds() {
  if (spinning) return;
  PlayClickSound();
  const Ref<PopupSpin> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        // Tested again because the advert ends later: the popup may be gone, or another turn may
        // be running.
        if (self && !self->spinning) self->Spin();
      },
      "spin_byAds");
}

void PopupSpin::ClosePopup() {
  GenNewSkin();
  if (popupTakeReward) popupTakeReward->SetActive(false);
  gameObject().SetActive(false);
}

void PopupSpin::Spin() {
  if (spinRewards.empty() || !spinWheel) return;
  if (PlayerDataManager::Instance()._setting.enableSound && spinSound) spinSound->Play();
  if (btnClosePopup) btnClosePopup->gameObject().SetActive(false);
  rewardIndex = GetRandomReward();
  spinning = true;
  // Kept until the prize is paid, so that a turn the game leaves before it stops is paid later.
  Stores::Preferences().SetInt(keys::rw_spin_pending, rewardIndex);
  SetSpinButtonsInteractable(false);
  // From s in [0, 360) down to 45·i − 2520: clockwise by 2520 + s − 45·i, six to eight turns.
  Transform& wheel = spinWheel->transform();
  Vector3 euler = wheel.localEulerAngles();
  // fmod keeps the sign: 400 gives 40, and -30 stays -30 until the next line makes it 330.
  float s = std::fmod(euler.z, 360.0f);
  if (s < 0) s += 360;
  euler.z = s;
  wheel.SetLocalEulerAngles(euler);
  Transform* t = &wheel;
  const Ref<PopupSpin> self(this);
  // Segment 2, for example, ends at 90 - 2520 = -2430 degrees, the same standing as the 90 that
  // Init sets for a pending segment 2.
  Tweens::To<float>(
      *spinWheel, [t] { return t->localEulerAngles().z; },
      [t](float z) {
        Vector3 e = t->localEulerAngles();
        e.z = z;
        t->SetLocalEulerAngles(e);
      },
      StopAngle(rewardIndex) - kTurnDegrees, kTurnDuration)
      .SetEase(Ease::OutExpo)
      .OnComplete([self] {
        if (self) self->ClaimReward();
      });
}

// Scales v, a number from 0 to 1, to the sum of the rates, so they need not add up to 100. Rates
// of 10, 30 and 60 with v = 0.25 give a target of 25; the running totals are 10 and then 40, so
// index 1 is drawn.
int PopupSpin::RewardIndexOf(const std::vector<SpinReward>& rewards, float v) {
  float sum = 0;
  for (const SpinReward& r : rewards) sum += r.rate;
  float total = 0;
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    // After the first segment, a rate of 0 leaves the total where it was, already below the
    // target, so that segment cannot be drawn.
    total += rewards[i].rate;
    if (sum * v <= total) return static_cast<int>(i);
  }
  // Reached when no running total meets the target, as with an empty list.
  return 0;
}

int PopupSpin::GetRandomReward() { return RewardIndexOf(spinRewards, random->Value()); }

void PopupSpin::ClaimReward() {
  SetSpinButtonsInteractable(true);
  // Both ways in leave the index within spinRewards: Init tests the stored one, and Spin draws
  // from a list it found not empty. itemRW may be shorter, hence the test below.
  const auto chosen = static_cast<std::size_t>(rewardIndex);
  if (Image* icon = chosen < itemRW.size() ? IconOf(itemRW[chosen]) : nullptr; icon != nullptr && icon_RW_teked)
    icon_RW_teked->SetSprite(icon->sprite());
  if (spinCompleteSound) spinCompleteSound->Play();
  if (btnClosePopup) btnClosePopup->gameObject().SetActive(true);

  PlayerDataManager& manager = PlayerDataManager::Instance();
  const SpinReward reward = spinRewards[chosen];
  std::string caption;
  switch (reward.type) {
    case ETypeSpinRW::coin:
      caption = LocalisedText(texts::kSpinCoins) + " x" + std::to_string(reward.value);
      UpdateCoin(reward.value);
      break;
    case ETypeSpinRW::skin:
      caption = LocalisedText(texts::kSpinSkin);
      // The segment decides which of the two offered skins is granted; the reward entry only says
      // that it is a skin.
      if (rewardIndex == kSkinSegment1) manager.ChangeDataSkin(skin1.typeSkin, skin1.id, 1);
      else if (rewardIndex == kSkinSegment2) manager.ChangeDataSkin(skin2.typeSkin, skin2.id, 1);
      break;
    case ETypeSpinRW::hint:
      caption = LocalisedText(texts::kSpinHints) + " x" + std::to_string(reward.value);
      manager.ChangePlayerHint(reward.value);
      if (UIHandler* hub = UIHandler::instance.get()) hub->ChangeButtonHint();
      break;
    case ETypeSpinRW::ticket:
      // One spin, whatever the segment shows.
      caption = LocalisedText(texts::kSpinTicket) + " x" + std::to_string(reward.value);
      manager._playerData.spinCount += 1;
      manager.SaveDataPlayer();
      break;
  }
  if (txtReward) txtReward->SetText(caption);
  Stores::Preferences().DeleteKey(keys::rw_spin_pending);  // after the prize, in the same save
  spinning = false;
  // Comes after the prize, so a spin just won from a ticket already brings up the free button.
  CheckFreeSpin();
  if (popupTakeReward) popupTakeReward->SetActive(true);
}

void PopupSpin::CheckFreeSpin() {
  PlayerDataManager& manager = PlayerDataManager::Instance();
  PlayerData& record = manager._playerData;
  const DateTime now = DateTime::Now();
  if (FreeSpinDue(record.timeFreeSpin, now)) {
    // Adds a single spin however many days have passed, on top of those left over. The new time
    // then keeps FreeSpinDue false for the rest of the date.
    record.spinCount += 1;
    record.timeFreeSpin = now;
    manager.SaveDataPlayer();
  }
  // With a spin in hand only the free button shows; the coin and advert buttons return when the
  // count is 0.
  if (btnFree) btnFree->gameObject().SetActive(record.spinCount > 0);
  if (btnCoin) btnCoin->gameObject().SetActive(record.spinCount <= 0);
  if (btnADs) btnADs->gameObject().SetActive(record.spinCount <= 0);
  if (txtCountSpin) txtCountSpin->SetText(std::to_string(record.spinCount));
}

// Compares dates, not elapsed hours: a free spin at 23:50 is followed by another at 00:10, while
// one at 00:10 has to wait through 23:50. A clock set back behind the last one gives none.
bool PopupSpin::FreeSpinDue(const DateTime& lastFreeSpin, const DateTime& now) {
  return lastFreeSpin < now && lastFreeSpin.Date() < now.Date();
}

void PopupSpin::UpdateCoin(int amount) {
  // Read before the change, so the text runs from the old balance to the new one: paying 100 out
  // of 300 counts down to 200.
  const int before = PlayerRecord().coins;
  if (amount > 0) PlayUiSfx(AudioClipId::takeCoinByAds);
  PlayerDataManager::Instance().ChangPlayerCoin(amount);
  if (Text* text = txtCoin.get()) CountText(*text, text, before, before + amount, kCoinCount);
}

std::optional<SpinRewardSkin> PopupSpin::DrawSkin(const SpinRewardSkin& other) {
  // The drawing loop below ends only on a skin that fits, so this pass first makes sure there is
  // one.
  bool anyCandidate = false;
  for (ETypeSkin type : kSkinKinds)
    for (int id = 0; id < SkinCount(type) && !anyCandidate; ++id)
      anyCandidate = !CannotBeOffered({type, id}) && SpinRewardSkin{type, id} != other;
  if (!anyCandidate) return std::nullopt;
  while (true) {
    // The kind is drawn before the id, so a skin's chance depends on how many skins its kind has.
    // Owned skins and the other segment's skin are drawn again.
    const ETypeSkin type = kSkinKinds[random->Range(0, 3)];
    const SpinRewardSkin skin{type, random->Range(0, SkinCount(type))};
    if (!CannotBeOffered(skin) && skin != other) return skin;
  }
}

// 1 or 2 redraws that skin and 0 redraws both, the second against the new first so that they
// differ. When no skin can be drawn, the present one and its stored text stay.
void PopupSpin::GetRandomSkinReward(int skinRandom) {
  if (skinRandom == 0 || skinRandom == 1) {
    if (const auto drawn = DrawSkin(skin2)) {
      skin1 = *drawn;
      Stores::Preferences().SetString(keys::rw_skin_1, SkinToJson(skin1));
    }
  }
  if (skinRandom == 0 || skinRandom == 2) {
    if (const auto drawn = DrawSkin(skin1)) {
      skin2 = *drawn;
      Stores::Preferences().SetString(keys::rw_skin_2, SkinToJson(skin2));
    }
  }
}

void PopupSpin::ChangeItemSkin() {
  // A skin segment shows the icon the skin catalogue gives its skin (the shop's and the skin
  // progress's picture); the wheel file's picture only when the catalogue has no such skin.
  for (int segment : {kSkinSegment1, kSkinSegment2}) {
    const auto i = static_cast<std::size_t>(segment);
    // A segment needs both its wheel item and its fallback picture; a shorter wheel is passed
    // over.
    if (i >= itemRW.size() || i >= itemIcons.size()) continue;
    Image* icon = IconOf(itemRW[i]);
    if (icon == nullptr) continue;
    const SpinRewardSkin& skin = segment == kSkinSegment1 ? skin1 : skin2;
    const std::optional<SkinUnit> unit = CurrentSkinConfig().GetSkinByTypeAndIndex(skin.typeSkin, skin.id);
    icon->SetSprite(unit && !unit->icon.empty() ? unit->icon : itemIcons[i]);
  }
}

void PopupSpin::GenNewSkin() {
  if (spinCompleteSound) spinCompleteSound->Stop();
  // rewardIndex still names the last turn's segment. After a skin prize that segment gets a new
  // skin; after another prize both offers stay.
  if (rewardIndex == kSkinSegment1) GetRandomSkinReward(1);
  if (rewardIndex == kSkinSegment2) GetRandomSkinReward(2);
  ChangeItemSkin();
}

bool PopupSpin::IsUnlockAll(ETypeSkin type) {
  const auto* table = PlayerDataManager::Instance()._skinData.TableOf(type);
  // A kind without a table counts as complete, so it does not hold back IsUnlockAllSkin. Otherwise
  // one entry with a count of 0 is enough to say no.
  if (table == nullptr || !table->has_value()) return true;
  for (const auto& [id, count] : **table)
    if (count <= 0) return false;
  return true;
}

bool PopupSpin::IsUnlockAllSkinCharacter() const { return IsUnlockAll(ETypeSkin::Character); }
bool PopupSpin::IsUnlockAllSkinHouse() const { return IsUnlockAll(ETypeSkin::House); }
bool PopupSpin::IsUnlockAllSkinBG() const { return IsUnlockAll(ETypeSkin::Background); }
// One unowned skin in a single kind keeps both skin segments in the draw.
bool PopupSpin::IsUnlockAllSkin() const {
  return IsUnlockAllSkinCharacter() && IsUnlockAllSkinHouse() && IsUnlockAllSkinBG();
}

// Turned off for the length of a turn. The handlers test `spinning` as well, which also covers an
// advert that ends during a turn.
void PopupSpin::SetSpinButtonsInteractable(bool value) {
  for (Button* b : {btnFree.get(), btnADs.get(), btnCoin.get()})
    if (b != nullptr) b->SetInteractable(value);
}

}  // namespace woffin
