#pragma once
// What the player sees and hears when the drawing controller throws a line away (a home of the
// other gender, a home already taken, a line cut by a barrier, a release on the grass): the
// drawn strokes fade out quickly where they were, the refusal sound plays once, and a home that
// refused the line gives a small shake.
//
// Only looks and sound: the line itself is destroyed at once as before (the fading strokes are
// a copy owned by this component, not a Line), and the shake moves the home's pictures, never
// the object that carries its collider, so picking and contacts are exactly as without it.

#include "platform/scene/Component.h"

namespace woffin {

class Line;
class ToiletEditor;

class RefusedLineFeedback : public Component {
 public:
  static constexpr float kFadeDuration = 0.25f;
  static constexpr float kShakeDuration = 0.3f;
  static constexpr float kShakeAmplitude = 0.15f;  // world units, sideways
  static constexpr int kShakeSwings = 3;          // full left-right swings, dying away

  // Called by the drawing controller just before it throws `line` away; `refusingHome` is the
  // home under the finger that would not take the line, or null.
  void LineRefused(Line& line, ToiletEditor* refusingHome);

 private:
  void FadeCopyOf(Line& line);
  void Shake(ToiletEditor& home);
};

}  // namespace woffin
