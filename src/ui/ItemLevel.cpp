/*
 * Init turns a level's number and score into its look, and a tap runs SetCurrentLV, which stores
 * the number as the current level, saves it and hides the menu.
 */
#include "ui/ItemLevel.h"

#include "player_data/PlayerDataManager.h"
#include "ui/MainMenu.h"
#include "ui/UIHandler.h"

namespace woffin {

namespace {
void SetShown(const Ref<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
}  // namespace

void ItemLevel::Init(int idLv, int scoreLv, ETypeLevel type) {
  // Everything is hidden first, so an item initialised again keeps nothing of its earlier look.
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
  // The score has the last word on the stars: a passed current level shows them beside its
  // `select` look, and an open level that is not current loses those just shown.
  if (score == 1) {
    SetShown(groupStar, true);
    for (const auto& star : listStar)
      if (star) star->SetSprite(imgStar);
  } else if (score == 0) {
    SetShown(groupStar, false);
  }
}

void ItemLevel::SetCurrentLV() {
  if (UIHandler* hub = UIHandler::instance.get())
    if (hub->_selectLevelPopup) hub->_selectLevelPopup->SetActive(false);
  PlayerDataManager& manager = PlayerDataManager::Instance();
  // Stored before the menu hides, so code that runs on hiding finds the new number.
  manager._playerData.currentLV = id;
  manager.SaveDataPlayer();
  if (MainMenu* menu = MainMenu::Instance.get()) menu->Hide();
}

void ItemLevel::OnEnable() {
  if (button) button->onClick() += Delegate<>::Bind(this, &ItemLevel::SetCurrentLV);
}

void ItemLevel::OnDisable() {
  if (button) button->onClick() -= Delegate<>::Bind(this, &ItemLevel::SetCurrentLV);
}

}  // namespace woffin
