#pragma once
// A skin card: one character skin (its SkinType), a tinted plate, a label and a button. It knows
// whether its skin is owned (`_buyed`) and whether it is the active one (`_state`) and keeps both
// in the save-file store under two int keys of its own (`_buyedName`, `_activeName`, set on the
// template), apart from the player record. A card not owned is unlocked by a rewarded advert at
// "unlock_skin"; an owned one is chosen at once.
//
// The card reads its flags from the store when it is created, and brings its label, tint and
// stored keys in line with them when it is enabled, on its first frame and after every change.
// Trap: the new-skin popup destroys the card as soon as it is tapped, before the advert pays; the
// reward still stores the owned and active flags under the card's keys (kept by the request).
// The card's captions are set by the scene builder.

#include <string>
#include <string_view>

#include "ads/RewardedAdverts.h"
#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player_data/SkinType.h"

namespace woffin {

class SkinPanel : public Component {
 public:
  enum class State { Active = 0, Inactive = 1 };
  enum class Buyed { Buy = 0, Sell = 1 };  // Buy: owned; Sell: not owned yet

  static constexpr std::string_view kPlacement = "unlock_skin";
  static constexpr float kButtonHeight = -250;  // SetButtonPosition's local height

  // `adverts` must outlive the card and its advert requests.
  explicit SkinPanel(IRewardedAdverts& adverts) : adverts_(adverts) {}

  Ref<Button> _button;
  Ref<woffin::SkinType> _skinType;
  Color _usedColor{1, 1, 1, 1};
  Color _unusedColor{1, 1, 1, 1};
  Color _inactiveColor{1, 1, 1, 1};
  Ref<Image> _color;
  State _state = State::Inactive;
  Buyed _buyed = Buyed::Sell;
  Ref<Text> _text;
  std::string _activeName;
  std::string _buyedName;
  Ref<GameObject> _adsLogo;  // may be absent
  // The label of the active, the owned and the not-owned card.
  std::string _used;
  std::string _use;
  std::string _getIt;
  // Raised after the card was unlocked or chosen.
  Event<const woffin::SkinType&> OnClick;
  // Raised on every tap of the card's button.
  Event<> ClickedButton;

  const woffin::SkinType* GetSkinType() const { return _skinType.get(); }

  void CheckPanelState();
  void OnButtonClick();
  void OnRewardCallback();
  void SetStatesFromStore();
  void Activate();
  void Deactivate();
  // Local scale 1 and local depth 0, x and y kept.
  void Init();
  // The card's button at local height -250, x and depth kept.
  void SetButtonPosition();

  // What a rewarded unlock stores for a card with these keys: owned and active.
  static void StoreUnlocked(const std::string& activeName, const std::string& buyedName);

  void Awake() override { SetStatesFromStore(); }
  void OnEnable() override;
  void OnDisable() override;
  void Start() override { CheckPanelState(); }

 private:
  void Tint(const Color& color);

  IRewardedAdverts& adverts_;
};

}  // namespace woffin
