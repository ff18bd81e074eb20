/*
 * Runs the skin panel from opening to handover, around the pending reward and the win count in the
 * player record. ShowPanel resets the visuals and fades in, then ShowUnlockSkin decides between a
 * claim step and a plain progress step. Claiming and skipping both end in HidePanel, which calls
 * the hub and closes the panel. Draws go through GetRandomSkinReward, which picks the kind from
 * the win count, and end in DrawAmong, which stores the result in the record.
 */
#include "skins/GetSkinPanel.h"

#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"

#include <span>
#include <vector>

#include "ads/AdSurfaces.h"
#include "platform/random/Random.h"
#include "platform/services/AppInfo.h"
#include "platform/services/Services.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "player_data/PlayerDataManager.h"
#include "services/RemoteConfig.h"
#include "skins/GameSkins.h"

namespace woffin {

namespace {

constexpr Vector3 kPulseScale{0.78f, 0.82f, 1};
// The no-internet popup stops the way on only after this many wins since the program started.
constexpr int kWinsBeforeNoInternet = 4;
// In the order of their values: the any-kind draw picks a kind by its number.
constexpr ETypeSkin kKinds[] = {ETypeSkin::Character, ETypeSkin::House, ETypeSkin::Background};

PlayerDataManager& Manager() { return PlayerDataManager::Instance(); }

// A kind without a list counts as empty, so nothing of that kind can be drawn or offered.
int CountOf(ETypeSkin kind) {
  const std::vector<SkinUnit>* list = CurrentSkinConfig().ListOf(kind);
  return list != nullptr ? static_cast<int>(list->size()) : 0;
}

// A skin the draw may give: not owned, and not the pending reward itself.
bool Drawable(ETypeSkin kind, int index) {
  const TryNewSkin& pending = Manager()._playerData.nextSkinReward;
  // Leaving out the pending reward means that a successful draw always changes the skin on offer.
  if (kind == pending.typeSkin && index == pending.idSkin) return false;
  // Zero or less means not owned; ClaimSkin stores 1 for a skin that is won.
  return Manager().GetDataSkin(kind, index) <= 0;
}

bool AnyDrawable(ETypeSkin kind) {
  for (int i = 0; i < CountOf(kind); ++i)
    if (Drawable(kind, i)) return true;
  return false;
}

// Under a RectTransform only x and y are used, as the anchored position; otherwise the whole
// vector becomes the local position.
void PlaceButton(Button& button, const Vector3& position) {
  if (auto* rect = button.gameObject().GetComponent<RectTransform>())
    rect->SetAnchoredPosition({position.x, position.y});
  else
    button.transform().SetLocalPosition(position);
}

}  // namespace

std::string GetSkinPanel::ProgressText(int n) { return std::to_string(n + 1) + "/" + std::to_string(NextMultiple(n)); }

bool GetSkinPanel::IsUnlockAllOf(ETypeSkin kind) {
  const auto* table = Manager()._skinData.TableOf(kind);
  // A kind with no table counts as fully unlocked, which lets GetRandomSkinReward move on to the
  // next kind. The answer comes from the player's table, while AnyDrawable walks the catalogue.
  if (table == nullptr || !*table) return true;
  for (const auto& [index, value] : **table)
    if (value <= 0) return false;
  return true;
}

bool GetSkinPanel::IsUnlockAllSkin() {
  return IsUnlockAllSkinCharacter() && IsUnlockAllSkinHouse() && IsUnlockAllSkinBG();
}

bool GetSkinPanel::PendingOnOffer() {
  const TryNewSkin& pending = Manager()._playerData.nextSkinReward;
  // The range is checked before the ownership lookup, so an index outside the catalogue is never
  // looked up.
  if (pending.idSkin < 0 || pending.idSkin >= CountOf(pending.typeSkin)) return false;
  return Manager().GetDataSkin(pending.typeSkin, pending.idSkin) <= 0;
}

void GetSkinPanel::Awake() {
  if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  // The pulse is put on the icon's parent and loops without end, swinging between the starting
  // scale and kPulseScale. StopButtonsAndBar leaves it running.
  if (petIcon)
    if (GameObject* holder = petIcon->gameObject().parentObject())
      DOScale(holder->transform(), kPulseScale, kPulse).SetEase(Ease::OutQuad).SetLoops(-1, LoopType::Yoyo);
}

void GetSkinPanel::ShowRewardIcons() {
  const TryNewSkin& pending = Manager()._playerData.nextSkinReward;
  const std::optional<SkinUnit> unit = CurrentSkinConfig().GetSkinByTypeAndIndex(pending.typeSkin, pending.idSkin);
  // With no such skin in the catalogue, both images keep the icon they had.
  if (!unit) return;
  if (newSkinIcon) newSkinIcon->SetSprite(unit->icon);
  if (petIcon) petIcon->SetSprite(unit->icon);
}

// Button and bar animations start after delays of up to 3 seconds, so they can still be waiting
// when the panel closes. They are stopped before the scales and the fill are reset; otherwise an
// old one would write over the new values.
void GetSkinPanel::StopButtonsAndBar() {
  if (claimBtn) Tweens::Kill(claimBtn->transform());
  if (loseBtn) Tweens::Kill(loseBtn->transform());
  if (unlockSkillFillBar) Tweens::Kill(unlockSkillFillBar->gameObject());
  if (_canvasGroup) Tweens::Kill(*_canvasGroup);
}

void GetSkinPanel::ShowPanel() {
  if (!PendingOnOffer()) GetRandomSkinReward();  // bought in the shop meanwhile, say
  StopButtonsAndBar();
  if (loseBtn) loseBtn->transform().SetLocalScale(Vector3::zero());
  if (claimBtn) claimBtn->transform().SetLocalScale(Vector3::zero());
  // HidePanel shrinks the whole panel to zero, so its scale has to be restored on each opening.
  transform().SetLocalScale(Vector3::one());
  if (unlockSkillFillBar) unlockSkillFillBar->SetFillAmount(0);
  if (unlockSkinProcess) unlockSkinProcess->SetText(std::string(kNoProgress));
  ShowRewardIcons();
  // Without a canvas group there is nothing to fade, and the content step runs at once.
  CanvasGroup* group = _canvasGroup.get();
  if (group == nullptr) {
    ShowUnlockSkin();
    return;
  }
  const Ref<GetSkinPanel> self(this);
  Fade(*group, [group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); }, 1, kFadeIn)
      .OnComplete([self] {
        if (self) self->ShowUnlockSkin();
      });
}

void GetSkinPanel::ShowUnlockSkin() {
  AdSurfaces::current().ShowBannerRectangle();
  // The reward is checked again because this method is public and can be called without ShowPanel.
  if (!PendingOnOffer()) {
    GetRandomSkinReward();
    ShowRewardIcons();
  }
  PlayerDataManager& manager = Manager();
  const int n = manager._playerData.levelCompleteCounts;
  // The count does not yet include the win being shown, hence n + 1 below. For n = 4 the multiple
  // is 5 and 5 equals it, so this is a claim step; for n = 5 it is 10, and 6 falls short.
  const int a = NextMultiple(n);
  // The draw leaves a reward that cannot be offered only when nothing is left to draw: every
  // skin is owned.
  const bool everySkinOwned = !PendingOnOffer();
  if (n + 1 == a && !everySkinOwned) {
    // A copy is taken because the call below writes the pending reward in the record, which a
    // reference would still point into.
    const TryNewSkin pending = manager._playerData.nextSkinReward;
    if (loseBtn) PlaceButton(*loseBtn, claimPos);
    manager.ChangeDataNextSkin(true, pending.typeSkin, pending.idSkin);
    if (claimBtn) DOScale(claimBtn->transform(), 1.0f, kButtonGrow);
    // The skip button comes in later than the claim button, which starts growing at once.
    if (loseBtn) DOScale(loseBtn->transform(), 1.0f, kButtonGrow).SetDelay(kSkipAfterClaim);
    if (loseBtnLabel) loseBtnLabel->SetText(LocalisedText(texts::kNoThanks));
    // Tells HidePanel to replace the offered skin, whether the player claims or skips.
    isReadyRandom = true;
  } else {
    if (loseBtn) {
      DOScale(loseBtn->transform(), 1.0f, kButtonGrow).SetDelay(kSkipAfter);
      PlaceButton(*loseBtn, currentPos);
    }
    if (loseBtnLabel) loseBtnLabel->SetText(LocalisedText(texts::kNext));
  }
  if (unlockSkinProcess) unlockSkinProcess->SetText(everySkinOwned ? LocalisedText(texts::kEverySkinOwned) : ProgressText(n));
  if (Image* bar = unlockSkillFillBar.get()) {
    bar->SetFillAmount(0);
    // The bar measures wins against the multiple itself, not progress within the current five: for
    // n = 5 it fills to 6/10, or 0.6.
    const float filled = everySkinOwned ? 1.0f : static_cast<float>(n + 1) / static_cast<float>(a);
    Tweens::To<float>(
        bar->gameObject(), [bar] { return bar->fillAmount(); }, [bar](float f) { bar->SetFillAmount(f); }, filled,
        kBarFill)
        .SetDelay(kBarDelay);
  }
}

void GetSkinPanel::ClaimSkin() {
  const Ref<GetSkinPanel> self(this);
  adverts_.ShowRewardVideo(
      [self] {
        // A reward that comes after the panel closed (a second request) pays nothing more.
        if (!self || !self->gameObject().activeInHierarchy()) return;
        PlayerDataManager& manager = Manager();
        const TryNewSkin reward = manager._playerData.nextSkinReward;
        // The skin is marked as owned before the next draw, so it cannot come up again. It is also
        // made the current skin at once.
        manager.ChangeDataSkin(reward.typeSkin, reward.idSkin, 1);
        manager.ChangeCurrentSkin(reward.typeSkin, reward.idSkin);
        self->GetRandomSkinReward();
        self->HidePanel();
      },
      std::string(kPlacement));
}

void GetSkinPanel::HidePanel() {
  AdSurfaces::current().HideBannerRectangle();
  const bool offline = Services::appInfo().internetReachability() == NetworkReachability::NotReachable;
  // With the limit at 4, a count of 5 is the first that can be stopped. The return leaves the
  // panel open, the hub uncalled and isReadyRandom unchanged, so a later call can still finish the
  // handover.
  if (offline && RemoteConfig::enableNoInternet && Manager().levelCompleteToday > kWinsBeforeNoInternet) {
    if (popupNoInternet) popupNoInternet->SetActive(true);
    return;
  }
  // The hub is called before the draw because the win is recorded at the handover, and the draw
  // chooses its kind from that count.
  if (uIHandler != nullptr) uIHandler->OnNextButtonClick();
  if (isReadyRandom) {
    GetRandomSkinReward();
    isReadyRandom = false;
  }
  StopButtonsAndBar();
  if (_canvasGroup) _canvasGroup->SetAlpha(0);
  transform().SetLocalScale(Vector3::zero());
  gameObject().SetActive(false);
}

void GetSkinPanel::GetRandomSkinReward() {
  const int characters = CountOf(ETypeSkin::Character);
  const int backgrounds = CountOf(ETypeSkin::Background);
  const int n = Manager()._playerData.levelCompleteCounts;
  // With 6 character skins and 4 backgrounds, characters are drawn below 25 wins, backgrounds
  // below 45 and houses below 75; from then on any kind may come. A kind that is fully owned is
  // passed over early, and the next test decides.
  if (n < kWinsPerSkin * characters - kWinsPerSkin && !IsUnlockAllSkinCharacter()) {
    RandomSkinWoffin();
    return;
  }
  if (n < kWinsPerSkin * (characters + backgrounds) - kWinsPerSkin && !IsUnlockAllSkinBG()) {
    RandomSkinBG();
    return;
  }
  // Twice the character skins, as the rule has always read, not the number of house skins.
  if (n < kWinsPerSkin * (backgrounds + 2 * characters) - kWinsPerSkin && !IsUnlockAllSkinHouse()) {
    RandomSkinHouse();
    return;
  }
  DrawAmong(kKinds);
}

// The span points at the parameter, which is enough because DrawAmong finishes before this
// function returns.
void GetSkinPanel::RandomSkinOf(ETypeSkin kind) { DrawAmong(std::span<const ETypeSkin>(&kind, 1)); }

void GetSkinPanel::DrawAmong(std::span<const ETypeSkin> kinds) {
  bool any = false;
  for (ETypeSkin kind : kinds) any = any || AnyDrawable(kind);
  // This test is what lets the loop below end: it is entered only when at least one skin can be
  // accepted.
  if (!any) return;  // nothing left to draw but the pending reward: it stays
  Random& random = Random::Shared();
  for (;;) {
    // A rejected pick starts over with a new kind as well as a new index. A kind with nothing left
    // may therefore be picked again, but it only costs another turn.
    const ETypeSkin kind = kinds.size() == 1 ? kinds[0] : kinds[static_cast<std::size_t>(random.Range(0, static_cast<int>(kinds.size())))];
    const int count = CountOf(kind);
    // An empty kind is skipped before the index draw, which needs at least one entry to choose
    // from.
    if (count == 0) continue;
    const int index = random.Range(0, count);
    if (!Drawable(kind, index)) continue;
    Manager().ChangeDataNextSkin(true, kind, index);
    return;
  }
}

}  // namespace woffin
