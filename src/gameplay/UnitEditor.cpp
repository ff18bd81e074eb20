/*
 * Authoring stores the gender name that waking later uses to choose the skeleton, so it must come
 * first: until then the name is Male.
 */
#include "gameplay/UnitEditor.h"

#include "gameplay/Unit.h"
#include "skins/ChosenSkin.h"

namespace woffin {

void UnitEditor::Author() {
  _actualGender = std::string(ToString(_gender));
  _currentColorLine = _unitColorsLines[static_cast<std::size_t>(_gender)];
  if (_unit) _unit->SetGender(_gender, _currentColorLine);
}

void UnitEditor::Awake() {
  const SkeletonData* skin = ChosenLook(skeletonDataAssets, CharacterChoice(_actualGender));
  if (skin == nullptr) return;
  if (SkeletonAnimation* skeleton = skeletonSkin.get()) {
    const TrackEntry* playing = skeleton->state().GetCurrent(0);
    // Copied by value before the skeleton data is replaced; only the name and loop flag are
    // reused, not the playback time.
    const TrackEntry resume = playing != nullptr ? *playing : TrackEntry{};
    skeleton->SetSkeletonData(*skin);
    if (!resume.animation.empty()) skeleton->state().SetAnimation(0, resume.animation, resume.loop);
  }
  if (_shadow) _shadow->SetSprite(skin->id + "/shadow");
}

}  // namespace woffin
