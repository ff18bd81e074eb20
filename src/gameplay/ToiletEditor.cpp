#include "gameplay/ToiletEditor.h"

namespace woffin {

void ToiletEditor::OnEnable() {
  SetUpIdentity();
  // The home's look (gender marks, picture and shadow for the chosen house skin) follows here.
}

void ToiletEditor::SetUpIdentity() {
  isLined = false;
  _actualTypeToilet = std::string(ToString(_type));
  _actualGender = std::string(ToString(_gender));
}

}  // namespace woffin
