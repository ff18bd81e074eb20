#pragma once
// The lucky wheel: one free spin per calendar day, further spins for 100 coins or a rewarded
// advert. The segment is drawn by weight before the wheel turns; the wheel then turns 2520 + s −
// 45·i degrees clockwise (s its angle before, i the segment) in 4.8 s and stops with segment i
// under the pointer, and the prize is paid. Segments 1 and 3 offer skins the player does not own,
// drawn at random and kept under "rw_skin_1" and "rw_skin_2" between openings.
//
// Opening runs each time the popup's object is shown (Init). Built with the adverts it asks
// (which must outlive it); the wheel's segments come from the wheel file (SpinWheelFile.h).

#include <optional>
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/audio/AudioSource.h"
#include "platform/random/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/SpinReward.h"
#include "rewards/SpinWheelFile.h"
#include "ui/UiAdverts.h"

namespace woffin {

class PopupSpin : public Component {
 public:
  static constexpr int kSpinPrice = 100;
  static constexpr float kSegmentDegrees = 45;
  static constexpr float kTurnDegrees = 2520;  // seven full turns
  static constexpr float kTurnDuration = 4.8f;
  static constexpr float kCoinCount = 0.75f;
  static constexpr SpinRewardSkin kDefaultSkin1{ETypeSkin::Character, 2};
  static constexpr SpinRewardSkin kDefaultSkin2{ETypeSkin::Character, 4};

  explicit PopupSpin(IUiAdverts& adverts) : adverts_(adverts) {}

  std::vector<SpinReward> spinRewards;
  // Segment objects in wheel order: child 0 the icon (an Image), child 1 the value (a Text).
  std::vector<Ref<GameObject>> itemRW;
  // The picture of each segment from the wheel file; on the skin segments, the skin's picture.
  std::vector<std::string> itemIcons;
  Ref<Text> txtCountSpin;
  Ref<GameObject> spinWheel;
  Ref<GameObject> popupTakeReward;
  Ref<Text> txtReward;
  Ref<Text> txtCoin;
  Ref<Image> icon_RW_teked;
  SpinRewardSkin skin1 = kDefaultSkin1;
  SpinRewardSkin skin2 = kDefaultSkin2;
  Ref<Button> btnFree;
  Ref<Button> btnADs;
  Ref<Button> btnCoin;
  Ref<AudioSource> spinSound;
  Ref<AudioSource> spinCompleteSound;
  Ref<Button> btnClosePopup;
  bool spinning = false;
  int rewardIndex = 0;
  // The draws' source (the process's shared one unless a test sets its own).
  Random* random = &Random::Shared();

  // Puts the wheel file's segments and icons on the popup.
  void SetWheel(const SpinWheelData& wheel);

  void OnEnable() override;
  void OnDisable() override;

  void Init();
  void FreeSpin();
  void SpinByCoin();
  void SpinByAds();
  void ClosePopup();
  // Opens the popup (the menu's wheel button): its opening runs as it is shown.
  void Show() { gameObject().SetActive(true); }
  void Spin();
  int GetRandomReward();
  // The segment a draw v in [0, 1] picks among `rewards`: the first whose running weight reaches
  // S·v, segment 0 when none does.
  static int RewardIndexOf(const std::vector<SpinReward>& rewards, float v);
  void ClaimReward();
  void CheckFreeSpin();
  // Whether a free spin is due at `now` after the last one granted at `lastFreeSpin`: on a later
  // local calendar day, and never while the clock stands at or before that grant.
  static bool FreeSpinDue(const DateTime& lastFreeSpin, const DateTime& now);
  void UpdateCoin(int amount);
  // 1 redraws segment 1's skin, 2 segment 3's, 0 both.
  void GetRandomSkinReward(int skinRandom);
  void ChangeItemSkin();
  void GenNewSkin();
  bool IsUnlockAllSkin() const;
  bool IsUnlockAllSkinCharacter() const;
  bool IsUnlockAllSkinHouse() const;
  bool IsUnlockAllSkinBG() const;

  // The wheel's angle at which segment `index` stands under the pointer.
  static float StopAngle(int index) { return kSegmentDegrees * static_cast<float>(index); }

 private:
  void SetSpinButtonsInteractable(bool value);
  // A skin the player does not own other than `other`, drawn as the opening's rule draws.
  std::optional<SpinRewardSkin> DrawSkin(const SpinRewardSkin& other);
  static bool IsUnlockAll(ETypeSkin type);

  IUiAdverts& adverts_;
};

}  // namespace woffin
