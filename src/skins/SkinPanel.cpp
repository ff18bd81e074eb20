/*
 * Keeps a card's two states, its two stored keys and its look in step. SetStatesFromStore loads
 * the states, and CheckPanelState pushes them out to label, tint and store after a change. A tap
 * enters at OnButtonClick, which goes to OnRewardCallback at once for an owned card or by way of
 * an advert for one not owned.
 */
#include "skins/SkinPanel.h"

#include "platform/stores/Stores.h"
#include "platform/ui/RectTransform.h"

namespace woffin {

void SkinPanel::Tint(const Color& color) {
  if (_color) _color->SetColor(color);
}

// Writes only ones to the store; the active key is cleared in Deactivate. For an owned, active
// card the label is first set to _use and then replaced by _used at the end.
void SkinPanel::CheckPanelState() {
  SaveFileStore& store = Stores::SaveFile();
  if (_buyed == Buyed::Sell) {
    if (_text) _text->SetText(_getIt);
  } else {
    store.SaveInt(_buyedName, 1);
    if (_text) _text->SetText(_use);
  }
  if (_state == State::Inactive) {
    Tint(_unusedColor);
    return;
  }
  store.SaveInt(_activeName, 1);
  Tint(_usedColor);
  if (_text) _text->SetText(_used);
}

void SkinPanel::SetStatesFromStore() {
  const SaveFileStore& store = Stores::SaveFile();
  // A key that was never stored loads as 0, so a new card starts inactive and not owned.
  _state = store.LoadInt(_activeName, 0) == 1 ? State::Active : State::Inactive;
  if (store.LoadInt(_buyedName, 0) == 1) {
    _buyed = Buyed::Buy;
    if (_adsLogo) _adsLogo->SetActive(false);
  } else {
    _buyed = Buyed::Sell;
  }
}

void SkinPanel::Activate() {
  StoreUnlocked(_activeName, _buyedName);
  _state = State::Active;
  _buyed = Buyed::Buy;
  CheckPanelState();
}

void SkinPanel::Deactivate() {
  Stores::SaveFile().SaveInt(_activeName, 0);
  _state = State::Inactive;
  Tint(_inactiveColor);
  CheckPanelState();
}

void SkinPanel::StoreUnlocked(const std::string& activeName, const std::string& buyedName) {
  SaveFileStore& store = Stores::SaveFile();
  store.SaveInt(activeName, 1);
  store.SaveInt(buyedName, 1);
}

void SkinPanel::OnButtonClick() {
  if (_buyed == Buyed::Sell) {
    if (_adsLogo) _adsLogo->SetActive(false);
    const Ref<SkinPanel> self(this);
    adverts_.ShowRewardVideo(
        [self, activeName = _activeName, buyedName = _buyedName] {
          if (self) self->OnRewardCallback();
          else StoreUnlocked(activeName, buyedName);  // the card is gone: its flags are not
        },
        std::string(kPlacement));
  } else {
    OnRewardCallback();
  }
  // Comes last and touches no member afterwards, since a listener may destroy the card, as the
  // new-skin popup does.
  ClickedButton.Invoke();
}

void SkinPanel::OnRewardCallback() {
  _state = State::Active;
  _buyed = Buyed::Buy;
  CheckPanelState();
  if (_skinType) OnClick.Invoke(*_skinType);
}

void SkinPanel::Init() {
  Transform& t = transform();
  t.SetLocalScale(Vector3::one());
  const Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, 0});
}

void SkinPanel::SetButtonPosition() {
  if (!_button) return;
  // With a RectTransform the height goes into its anchored position; otherwise the plain local
  // position is used.
  if (auto* rect = _button->gameObject().GetComponent<RectTransform>()) {
    rect->SetAnchoredPosition({rect->anchoredPosition().x, kButtonHeight});
    return;
  }
  Transform& t = _button->transform();
  const Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, kButtonHeight, p.z});
}

void SkinPanel::OnEnable() {
  if (_button) _button->onClick() += Delegate<>::Bind(this, &SkinPanel::OnButtonClick);
  CheckPanelState();
}

void SkinPanel::OnDisable() {
  if (_button) _button->onClick() -= Delegate<>::Bind(this, &SkinPanel::OnButtonClick);
}

}  // namespace woffin
