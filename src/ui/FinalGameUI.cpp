/*
 * ShowPanel does two jobs: it pops the panel in, and it records the current level with score 1,
 * advances `currentLV` and saves, so each call moves the player on by one level. ClosePanel undoes
 * only the look.
 */
#include "ui/FinalGameUI.h"

#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"

namespace woffin {

namespace {
constexpr float kSettle = 0.2f;
}

void FinalGameUI::OnEnable() {
  _canvasGroup = gameObject().GetComponent<CanvasGroup>();
  if (_closeButton) _closeButton->onClick() += Delegate<>::Bind(this, &FinalGameUI::ClosePanel);
}

void FinalGameUI::OnDisable() {
  if (_closeButton) _closeButton->onClick() -= Delegate<>::Bind(this, &FinalGameUI::ClosePanel);
}

void FinalGameUI::ShowPanel() {
  // The panel rests hidden: a popup shrunk to nothing would still catch presses.
  if (!gameObject().activeSelf()) {
    // Only a hidden panel starts from zero scale. Activating it comes before the interactable step
    // below because OnEnable is what fills `_canvasGroup`.
    transform().SetLocalScale(Vector3::zero());
    gameObject().SetActive(true);
  }
  if (_canvasGroup) _canvasGroup->SetInteractable(true);
  Tweens::Kill(transform());
  Tweens::Sequence()
      .Append(DOScale(transform(), Vector3::one() + _offset, _duration))
      .Append(DOScale(transform(), 1.0f, kSettle));
  PlayerDataManager& manager = PlayerDataManager::Instance();
  // The score is written before the increment so that it lands on the finished level: at 7, level
  // 7 gets the score and 8 becomes current.
  manager.ChangeLevelScore(ETypeLevel::Normal, manager._playerData.currentLV, 1);
  manager._playerData.currentLV += 1;
  manager.SaveDataPlayer();
}

void FinalGameUI::ClosePanel() {
  if (_canvasGroup) _canvasGroup->SetInteractable(false);
  const Ref<GameObject> self(&gameObject());
  DOScale(transform(), 0.0f, _duration).OnComplete([self] {
    if (self) self->SetActive(false);
  });
}

}  // namespace woffin
