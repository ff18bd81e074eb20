#pragma once
// The skin-progress panel, between the level-complete panel and the next level: it shows the
// pending reward of the player record (`nextSkinReward`, a skin not owned yet), a bar and a text
// of the won levels against the next multiple of five (1/5 ... 5/5, then 6/10 ...), and on every
// fifth win offers the skin for a rewarded advert at "unlock_skin". Skipping a claim step loses
// the skin: another one is drawn. The draw walks the kinds as the player advances: character
// skins, then backgrounds, then houses, then any kind.
//
// The level just won is not yet counted in `levelCompleteCounts` while the panel is up: the level
// sequence records it when the panel hands over to the next level (ISkinProgressHub).
//
// A draw always ends: where no skin of the kinds it may pick is left but the pending reward
// itself, the pending reward stays. Once every skin is owned the panel shows its bar full with
// the all-owned caption and no claim.
//
// Built with the adverts it asks (which must outlive it); the scene builder sets the hub, the
// no-internet popup and the captions.

#include <span>
#include <string>
#include <string_view>

#include "ads/RewardedAdverts.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player_data/ETypeSkin.h"
#include "skins/SkinProgressHub.h"

namespace woffin {

class GetSkinPanel : public Component {
 public:
  static constexpr std::string_view kPlacement = "unlock_skin";
  static constexpr int kWinsPerSkin = 5;
  static constexpr float kFadeIn = 1;
  static constexpr float kButtonGrow = 0.8f;
  static constexpr float kSkipAfter = 2;
  static constexpr float kSkipAfterClaim = 3;
  static constexpr float kBarDelay = 1.5f;
  static constexpr float kBarFill = 0.75f;
  static constexpr float kPulse = 0.5f;
  static constexpr std::string_view kNoProgress = "0 / 0";

  // `adverts` must outlive the panel.
  explicit GetSkinPanel(IRewardedAdverts& adverts) : adverts_(adverts) {}

  Ref<Image> petIcon;  // its parent pulses
  Ref<Image> newSkinIcon;
  Ref<Image> unlockSkillFillBar;
  Ref<Text> unlockSkinProcess;
  Ref<Button> claimBtn;
  Ref<Button> loseBtn;
  Vector3 claimPos{0, -312, 0};
  Vector3 currentPos{0, -204, 0};
  ISkinProgressHub* uIHandler = nullptr;
  Ref<GameObject> popupNoInternet;
  bool isReadyRandom = false;
  Ref<CanvasGroup> _canvasGroup;
  // The skip button's label: "No thanks" on a claim step, "Next" on any other, in the current
  // language when the panel opens.
  Ref<Text> loseBtnLabel;

  void ShowPanel();
  void ShowUnlockSkin();
  void ClaimSkin();
  void SkipSkin() { HidePanel(); }
  void HidePanel();
  void GetRandomSkinReward();
  void RandomSkinWoffin() { RandomSkinOf(ETypeSkin::Character); }
  void RandomSkinBG() { RandomSkinOf(ETypeSkin::Background); }
  void RandomSkinHouse() { RandomSkinOf(ETypeSkin::House); }
  static bool IsUnlockAllSkinCharacter() { return IsUnlockAllOf(ETypeSkin::Character); }
  static bool IsUnlockAllSkinHouse() { return IsUnlockAllOf(ETypeSkin::House); }
  static bool IsUnlockAllSkinBG() { return IsUnlockAllOf(ETypeSkin::Background); }
  static bool IsUnlockAllSkin();

  // The next multiple of five above `n` won levels, and the progress text of the win after them
  // ("{n + 1}/{that multiple}": 1/5 for n = 0, 5/5 for n = 4, 6/10 for n = 5).
  static int NextMultiple(int n) { return n / kWinsPerSkin * kWinsPerSkin + kWinsPerSkin; }
  static std::string ProgressText(int n);

  void Awake() override;

 private:
  void RandomSkinOf(ETypeSkin kind);
  // Draws a skin of one of `kinds` (a kind uniformly, then an index uniformly in its list) that is
  // neither owned nor the pending reward, and stores it as the pending reward; keeps the pending
  // reward when there is none.
  void DrawAmong(std::span<const ETypeSkin> kinds);
  static bool IsUnlockAllOf(ETypeSkin kind);
  // The pending reward is a skin of the catalogue that is not owned. One outside the catalogue (a
  // record written against a longer one) is drawn again like an owned one.
  static bool PendingOnOffer();
  // The pending reward's icon in both images.
  void ShowRewardIcons();
  void StopButtonsAndBar();

  IRewardedAdverts& adverts_;
};

}  // namespace woffin
