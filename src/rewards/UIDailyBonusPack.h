#pragma once
// One day of the daily bonus's calendar: its highlight, its claimed and unclaimed looks and an
// optional outline whose colour marks the day that the next claim pays.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"

namespace woffin {

class UIDailyBonusPack : public Component {
 public:
  Ref<GameObject> selectImage;
  Ref<GameObject> claimedObject;
  Ref<GameObject> normalObject;
  Ref<Image> outline;  // optional
  Color normalColor{1, 1, 1, 1};
  Color selectedColor{1, 1, 1, 1};

  // The day the next claim pays.
  void SetAsCurrent();
  // A day still to come.
  void SetAsNext();
  // A day already paid; the outline keeps its colour.
  void SetAsClaimed();

 private:
  void SetLook(bool selected, bool claimed);
};

}  // namespace woffin
