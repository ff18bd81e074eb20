#pragma once
// The new-skin popup: it offers one skin card at a time, a copy of the next template of its card
// list (DataSkins), each template once and in list order; its place in the list is kept in the
// save-file store under "IndexNewSkin" (SkinSaver::IndexNewSkin). Tapping the card answers it
// (the card unlocks by advert or is chosen) and closes the popup.
//
// TryOpen() is its entry point; no flow of the game calls it (the screen gallery shows it).

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "player_data/DataSkins.h"
#include "skins/SkinPanel.h"

namespace woffin {

class NewSkinPanel : public Component {
 public:
  static constexpr float kSettle = 0.2f;

  DataSkins _dataSkins;
  Ref<SkinPanel> _newSkinPanel;
  int _indexNewSkin = 0;
  Vector3 _offset{0.1f, 0.1f, 0.1f};
  float _duration = 0.3f;
  Ref<CanvasGroup> _canvasGroup;

  // Opens the popup with the next card, when one is left.
  void TryOpen();
  // A copy of the next card under the popup; the place in the list moves on and is stored.
  void ShowNewSkin();
  // The card was tapped: it is brought up to date, destroyed, and the popup closes.
  void OnClickButton();
  void Close();

  void Awake() override { _canvasGroup = gameObject().GetComponent<CanvasGroup>(); }
  void OnDisable() override;

 private:
  void DropCard();
};

}  // namespace woffin
