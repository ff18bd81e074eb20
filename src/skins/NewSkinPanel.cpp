/*
 * Offers the next template of a card list at each opening. TryOpen reads the stored position,
 * starts the scale animation and hands over to ShowNewSkin, which copies the template, listens for
 * its tap and stores the position plus one. A tap comes back through OnClickButton to Close, where
 * DropCard detaches and destroys the card before the popup is hidden.
 */
#include "skins/NewSkinPanel.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/stores/Stores.h"
#include "platform/tween/Tweens.h"
#include "player_data/SkinSaver.h"

namespace woffin {

void NewSkinPanel::TryOpen() {
  _indexNewSkin = Stores::SaveFile().LoadInt(SkinSaver::IndexNewSkin, 0);
  // With three templates, positions 0 to 2 open and 3 returns before the popup is touched.
  if (_indexNewSkin < 0 || _indexNewSkin >= _dataSkins.CountSkins()) return;
  Tweens::Kill(transform());
  Tweens::Sequence()
      .Append(DOScale(transform(), Vector3::one() + _offset, _duration))
      .Append(DOScale(transform(), 1.0f, kSettle));
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
  gameObject().SetActive(true);
  ShowNewSkin();
}

void NewSkinPanel::ShowNewSkin() {
  DropCard();  // a card still shown from an earlier opening gives way
  GameObject& copy = _dataSkins.GetSkin(_indexNewSkin).Instantiate(&gameObject());
  if (auto* card = copy.GetComponent<SkinPanel>()) {
    card->Init();
    card->SetButtonPosition();
    card->ClickedButton += Delegate<>::Bind(this, &NewSkinPanel::OnClickButton);
    _newSkinPanel = card;
  }
  // The place moves on when the card is shown, not when it is tapped.
  _indexNewSkin += 1;
  Stores::SaveFile().SaveInt(SkinSaver::IndexNewSkin, _indexNewSkin);
}

void NewSkinPanel::DropCard() {
  SkinPanel* card = _newSkinPanel.get();
  _newSkinPanel = nullptr;
  if (card == nullptr) return;
  card->ClickedButton -= Delegate<>::Bind(this, &NewSkinPanel::OnClickButton);
  card->CheckPanelState();
  Destroy(&card->gameObject());
}

void NewSkinPanel::OnClickButton() { Close(); }

void NewSkinPanel::Close() {
  DropCard();
  gameObject().SetActive(false);
}

void NewSkinPanel::OnDisable() {
  if (SkinPanel* card = _newSkinPanel.get()) card->ClickedButton -= Delegate<>::Bind(this, &NewSkinPanel::OnClickButton);
}

}  // namespace woffin
