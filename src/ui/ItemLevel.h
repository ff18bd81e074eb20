#pragma once
// One level of the level-select grid: its number, and the look of a locked level, an open one,
// the current one, and the stars of a passed one. Tapping an open level makes it the current
// level and starts it; tapping a locked one changes nothing: its padlock shakes and the refusal
// sound plays.

#include <string>
#include <vector>

#include "core/Enumerations.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin {

class ItemLevel : public Component {
 public:
  int id = 0;
  int score = -1;  // negative: locked; 0: open, not passed; 1: passed
  Ref<GameObject> normal;
  Ref<GameObject> select;
  Ref<GameObject> block;
  Ref<GameObject> groupStar;
  std::string imgStar;      // the filled star picture
  std::string imgStarNull;  // declared; not used
  std::vector<Ref<Image>> listStar;
  std::vector<Ref<Text>> listText;
  ETypeLevel eTypeLevel = ETypeLevel::Normal;
  Ref<Button> button;        // calls SetCurrentLV
  Ref<RectTransform> padlock;  // the lock of the locked look, shaken when a locked level is tapped

  static constexpr float kShakeDuration = 0.4f;
  static constexpr float kShakeAmplitude = 22;  // canvas units, sideways (the padlock is 70 wide)
  static constexpr int kShakeSwings = 3;

  void Init(int idLv, int scoreLv, ETypeLevel type);
  void SetCurrentLV();
  bool IsLocked() const { return score < 0; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefuseLocked();
  Vector2 padlockRest_{};
  bool padlockRestKnown_ = false;
};

}  // namespace woffin
