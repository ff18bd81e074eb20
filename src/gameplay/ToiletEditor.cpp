/*
 * Each enabling turns the home's gender and type into name strings, then dresses the home from
 * those strings: marks first, then picture and shadow. The names must be written before the look
 * is chosen, because every choice of look compares them. An identity set while the home is already
 * enabled therefore shows only at the next enabling.
 */
#include "gameplay/ToiletEditor.h"

#include "skins/ChosenSkin.h"

namespace woffin {

void ToiletEditor::Awake() {
  if (shadow) _shadowPosition = shadow->transform().localPosition();
}

void ToiletEditor::OnEnable() {
  SetUpIdentity();
  SetUpLook();
}

void ToiletEditor::SetUpIdentity() {
  isLined = false;
  _actualTypeToilet = std::string(ToString(_type));
  _actualGender = std::string(ToString(_gender));
}

void ToiletEditor::ShowMark(SpriteRenderer* mark, std::string_view actualGender) {
  if (mark == nullptr) return;
  // When no icon is found for the chosen skin, the mark keeps the sprite it has.
  if (const std::string* icon = ChosenLook(_genderIcons, CharacterChoice(actualGender))) mark->SetSprite(*icon);
}

void ToiletEditor::LoadGenderIcon() {
  const bool both = _actualGender == "Universal";
  if (both || _actualGender == "Male" || _actualGender == "Female") {
    if (GameObject* parent = _genderParent.get()) {
      Vector3 position = parent->transform().localPosition();
      position.x = both ? _universalMarkShift : 0;
      parent->transform().SetLocalPosition(position);
    }
    if (_genderMaleLogo) _genderMaleLogo->gameObject().SetActive(true);
    if (_genderFemaleLogo) _genderFemaleLogo->gameObject().SetActive(both);
  }
  if (both) {
    ShowMark(_genderMaleLogo.get(), "Male");
    ShowMark(_genderFemaleLogo.get(), "Female");
  } else if (_actualGender == "Male" || _actualGender == "Female") {
    ShowMark(_genderMaleLogo.get(), _actualGender);
  }
}

void ToiletEditor::SetUpLook() {
  LoadGenderIcon();
  // Which picture of the chosen pack, and the shadow colour by mark.
  const bool cabin = _actualTypeToilet == "Cabine";
  // A pointer to member picks the picture before the pack is known; it stays null for an
  // unrecognised gender name, which leaves the sprite alone.
  std::string HousePack::*picture = nullptr;
  std::size_t shadowIndex = 0;
  if (_actualGender == "Male") {
    picture = cabin ? &HousePack::MaleCabine : &HousePack::MaleHouse;
  } else if (_actualGender == "Female") {
    picture = cabin ? &HousePack::FemaleCabine : &HousePack::FemaleHouse;
    shadowIndex = 1;
  } else if (_actualGender == "Universal") {
    picture = cabin ? &HousePack::FullCabine : &HousePack::FullHouse;
    shadowIndex = 2;
  }
  const bool hasPack = !housePacks.empty();
  // Without packs the index is a placeholder 0 that is never used to read one.
  const std::size_t house = hasPack ? ChosenSkinIndex(SkinChoice::House, housePacks.size()) : 0;
  if (hasPack && picture != nullptr && _currentToiletType) _currentToiletType->SetSprite(housePacks[house].*picture);

  GameObject* shadowObject = shadow.get();
  if (shadowObject == nullptr) return;
  Vector3 position = _shadowPosition;
  // For example, a Universal home on house skin 3 with its shadow built at y -1 gets y -1.18; any
  // other case returns to the built position, undoing an earlier drop.
  if (hasPack && shadowIndex == 2 && house == static_cast<std::size_t>(kLowShadowHouseSkin))
    position = {position.x, position.y - kLowShadowDrop, 1};
  shadowObject->transform().SetLocalPosition(position);
  // A colour list too short for the index leaves the shadow's colour unchanged.
  if (shadowIndex < ShadowColor.size())
    if (auto* sprite = shadowObject->GetComponent<SpriteRenderer>()) sprite->SetColor(ShadowColor[shadowIndex]);
}

}  // namespace woffin
