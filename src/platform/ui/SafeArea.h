#pragma once
// Keeps a UI element inside the screen's safe area (clear of notches, camera holes and rounded
// corners): its anchors become the safe rectangle of the canvas and its offsets zero, so the
// element stretches over the safe area and its children anchor to the safe edges. Put one on a
// full-screen child of each canvas and build the screen's panels under it.
//
// The safe area is given by the host in screen pixels (`ScreenSafeArea`); without one it is the
// whole screen.

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace woffin {

// Insets of the safe area from each screen edge, in screen pixels.
struct SafeInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};

// The engine's safe area, set by the back end (or a test) when the device has one.
class ScreenSafeArea : public EngineExtension {
 public:
  static ScreenSafeArea& Of(Engine& engine);
  const SafeInsets& insets() const { return insets_; }
  void SetInsets(const SafeInsets& insets) { insets_ = insets; }

 private:
  SafeInsets insets_;
};

class SafeArea : public Component {
 public:
  void OnEnable() override { Apply(); }
  // Follows changes of the screen's size and insets.
  void Update() override { Apply(); }
  // Sets the anchors from the current screen and insets (also done each frame).
  void Apply();
};

}  // namespace woffin
