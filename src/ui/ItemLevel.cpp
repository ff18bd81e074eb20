/*
 * Each cell draws itself from the score given to Init and acts on taps through SetCurrentLV, bound
 * only while the cell is enabled. The same score decides both, so a cell that looks locked also
 * refuses to start.
 */
#include "ui/ItemLevel.h"

#include "platform/tween/Shake.h"
#include "platform/tween/Tweens.h"
#include "player_data/PlayerDataManager.h"
#include "ui/MainMenu.h"
#include "ui/UIHandler.h"
#include "ui/UiSound.h"

namespace woffin {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

// Hides every look first, so a cell can be initialised again without traces of its former state.
// The locked case returns early and never shows stars.
void ItemLevel::Init(int idLv, int scoreLv, ETypeLevel type) {
  SetShown(normal, false);
  SetShown(select, false);
  SetShown(block, false);
  SetShown(groupStar, false);
  id = idLv;
  score = scoreLv;
  eTypeLevel = type;
  for (const auto& text : listText)
    if (text) text->SetText(std::to_string(id));
  if (score < 0) {
    SetShown(block, true);
    return;
  }
  if (id != PlayerDataManager::Instance()._playerData.currentLV) {
    SetShown(normal, true);
    SetShown(groupStar, true);
  } else {
    SetShown(select, true);
  }
  // Runs after the look is chosen and has the last word on the stars: a passed level shows them
  // even when current, and a score of 0 hides the group switched on above.
  if (score == 1) {
    SetShown(groupStar, true);
    for (const auto& star : listStar)
      if (star) star->SetSprite(imgStar);
  } else if (score == 0) {
    SetShown(groupStar, false);
  }
}

void ItemLevel::SetCurrentLV() {
  // A locked level is never started: that would move the player's current level past levels
  // never reached.
  if (IsLocked()) {
    RefuseLocked();
    return;
  }
  if (UIHandler* hub = UIHandler::instance.get())
    if (hub->_selectLevelPopup) hub->_selectLevelPopup->SetActive(false);
  PlayerDataManager& manager = PlayerDataManager::Instance();
  // Stored before the menu hides, so that code run by Hide already finds the new level.
  manager._playerData.currentLV = id;
  manager.SaveDataPlayer();
  if (MainMenu* menu = MainMenu::Instance.get()) menu->Hide();
}

void ItemLevel::RefuseLocked() {
  PlayUiSfx(AudioClipId::nope);
  RectTransform* lock = padlock.get();
  if (lock == nullptr) return;
  // A tap while the padlock still shakes starts over from its resting place.
  Tweens::Kill(lock->gameObject(), true);
  // The resting place is taken once and reused, so repeated taps cannot make the padlock drift.
  if (!padlockRestKnown_) {
    padlockRest_ = lock->anchoredPosition();
    padlockRestKnown_ = true;
  }
  Ref<RectTransform> shaken = lock;
  const Vector2 rest = padlockRest_;
  Shake(lock->gameObject(), kShakeAmplitude, kShakeSwings, kShakeDuration, [shaken, rest](float offset) {
    if (RectTransform* rt = shaken.get()) rt->SetAnchoredPosition({rest.x + offset, rest.y});
  });
}

void ItemLevel::OnEnable() {
  if (button) button->onClick() += Delegate<>::Bind(this, &ItemLevel::SetCurrentLV);
}

void ItemLevel::OnDisable() {
  if (button) button->onClick() -= Delegate<>::Bind(this, &ItemLevel::SetCurrentLV);
}

}  // namespace woffin
