#pragma once
// What the player sees and hears when the drawing controller throws a line away, so that the
// reason cannot be missed:
// - the drawn strokes turn the refusal colour, flash and shake where they were, then fade; the
//   whole show lasts kFlashDuration + kFadeDuration (half a second);
// - a home that refused the line shakes and shows why beside its gender mark: a crossed badge
//   when it is for the other gender, a padlock when another line took it already;
// - a barrier that cut the line flashes where it cut: a burst at the cut point and the block of
//   the barrier under it pulsing in the refusal colour;
// - the refusal sound plays once.
//
// Only looks and sound: the line itself is destroyed at once as before (the flashing strokes
// are a copy owned by this component, not a Line), and the shake moves the home's pictures,
// never the object that carries its collider, so picking and contacts are exactly as without it.

#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace woffin {

class Line;
class ToiletEditor;

// Why a line was thrown away.
enum class LineRefusal {
  Nowhere,       // released on the grass or over something that is not a home
  WrongHome,     // over a free home for the other gender
  TakenHome,     // over a home that another line took already
  CutByBarrier,  // released while a barrier cut the line
};

class RefusedLineFeedback : public Component {
 public:
  static constexpr float kFlashDuration = 0.35f;  // the strokes flash and shake at full strength
  static constexpr float kFadeDuration = 0.15f;   // then fade out
  static constexpr float kFlashRate = 6;          // flashes a second
  static constexpr float kStrokeShake = 0.2f;     // world units, sideways
  static constexpr int kStrokeSwings = 3;
  static constexpr float kShakeDuration = 0.3f;    // the home's pictures
  static constexpr float kShakeAmplitude = 0.15f;  // world units, sideways
  static constexpr int kShakeSwings = 3;
  static constexpr float kBadgeDuration = 0.9f;  // the home's badge, popping in and fading at the end
  static constexpr float kCutFlashDuration = 0.5f;

  // Scene values: the colours of the flash and the pictures of the badges and the cut.
  Color refusalColor{0.94f, 0.22f, 0.2f, 1};
  Color flashColor{0.62f, 0.05f, 0.1f, 1};  // the colour the strokes flash to and back
  std::string wrongHomeBadge;
  std::string takenHomeBadge;
  std::string cutBurst;
  float badgeSize = 0.85f;
  Vector3 badgeOffset{0.5f, 0.35f, 0};  // from the rightmost gender mark
  float cutBurstSize = 0.9f;
  int effectSortingOrder = 6;  // above homes, props and guides, under the dogs

  // Called by the drawing controller just before it throws `line` away; `refusingHome` is the
  // home under the finger that would not take the line, or null.
  void LineRefused(Line& line, LineRefusal why, ToiletEditor* refusingHome);

  // The strokes' colour at `seconds` after the release (alpha as drawn, before the fade).
  Color FlashColorAt(float seconds) const;

 private:
  void FlashCopyOf(Line& line);
  void Shake(ToiletEditor& home);
  void ShowBadge(ToiletEditor& home, const std::string& picture);
  void FlashCut(Line& line);

  struct Badge {
    Ref<ToiletEditor> home;
    Ref<GameObject> badge;
  };
  std::vector<Badge> badges_;
};

}  // namespace woffin
