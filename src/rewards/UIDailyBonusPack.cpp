/*
 * Switches a calendar day between its current, coming and claimed looks through one shared setter,
 * leaving out objects that are not set.
 */
#include "rewards/UIDailyBonusPack.h"

namespace woffin {

void UIDailyBonusPack::SetLook(bool selected, bool claimed) {
  if (selectImage) selectImage->SetActive(selected);
  if (claimedObject) claimedObject->SetActive(claimed);
  // Opposite of claimedObject, so the two looks never show together.
  if (normalObject) normalObject->SetActive(!claimed);
}

void UIDailyBonusPack::SetAsCurrent() {
  SetLook(true, false);
  if (outline) outline->SetColor(selectedColor);
}

void UIDailyBonusPack::SetAsNext() {
  SetLook(false, false);
  if (outline) outline->SetColor(normalColor);
}

void UIDailyBonusPack::SetAsClaimed() { SetLook(false, true); }

}  // namespace woffin
