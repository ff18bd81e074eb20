#pragma once
// The start screen: the play button, the level counter, the buttons to the other screens and the
// notification badges on the daily bonus and free-coin buttons. Its play action (`Hide`) hides
// the menu, puts the player's background skin behind the level and spawns the current level.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "localisation/LevelCaption.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "skins/UnitMenu.h"
#include "ui/ILevelSequence.h"

namespace woffin {

class MainMenu : public Component, public ILevelCaption {
 public:
  static inline Ref<MainMenu> Instance;

  ILevelSequence* _levelHandler = nullptr;
  Ref<Button> _playButton;
  float _fadeDuration = 0.2f;
  Ref<Text> _levelCounter;
  Ref<GameObject> dailybonusNoti;
  Ref<GameObject> freeCoinNoti;
  Ref<CanvasGroup> _canvasGroup;
  int _index = 0;
  float animateDuration = 0.25f;  // declared; not used
  Ref<GameObject> btnGroup;       // shown once the player has won a level
  // The player's background skin behind the level: a picture of the world, not of a canvas,
  // since every canvas draws over the level.
  Ref<SpriteRenderer> background;
  // The background skins' pictures by index (the skin catalogue's list).
  std::vector<std::string> listSpriteBG;
  // The menu's own full-screen picture: the player's background skin, each time the menu shows.
  Ref<Image> menuBackdrop;
  // The menu's dog, which shows the chosen skin of its gender.
  Ref<UnitMenu> unitMenu;
  // Whether the daily bonus and the free coins can be claimed (set by the scene builder; a badge
  // without one stays hidden).
  std::function<bool()> dailyBonusAvailable;
  std::function<bool()> dailyCoinAvailable;
  // The privacy policy page (a setting of the account file; empty: the button does nothing).
  std::string policyLink;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void SetCounter();
  // A change of language rebuilds the counter.
  void RefreshLevelCaption() override { SetCounter(); }
  void NotiUpdate(const std::any& param);
  void Show();
  // The play action.
  void Hide();
  void OpenPolicy();
  // Shows `background` with the player's background skin.
  void ShowBackground();
  // Follows a skin just chosen at once: the menu's picture and dog, and the background behind
  // the level while it shows.
  void FollowChosenSkins();

 private:
  void PlayAction() { Hide(); }
  void ShowMenuBackdrop();
  // listSpriteBG's picture of the player's background skin; null when the list is empty.
  const std::string* ChosenBackground() const;
};

}  // namespace woffin
