#pragma once
// The tween factories and kills that game code uses; include this one header.
//
//   Tweens::To(getter, setter, end, duration)      value tween (float, int, Vector2, Vector3, Color)
//   Tweens::To(target, getter, setter, end, d)     the same, bound to an object (dies with it)
//   Fade(target, getAlpha, setAlpha, end, d)       alpha of a canvas group, sprite, image...
//   AnchorMove(target, getPos, setPos, end, d)     anchored position of a UI rectangle
//   Tweens::Sequence()                             an empty sequence (Sequence.h)
//   Tweens::Kill(target, complete) / KillAll()     kill by target, by id, or everything
//   DOMove, DOScale, DORotate, DOJump, DOPath...   transform tweens (TransformTweens.h)
//
// Integer tweens round the eased value to the nearest integer (halves to even), so the setter
// sees whole steps and exactly the end value at the end.
//
// Example: DOScale(panel.transform(), 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo).OnComplete(done);

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/math/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace woffin {

class Object;

template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, int> || std::same_as<T, Vector2> ||
                     std::same_as<T, Vector3> || std::same_as<T, Color>;

// The value type is deduced from the end value only, so lambdas convert freely.
template <class T>
using TweenGetter = std::type_identity_t<std::function<T()>>;
template <class T>
using TweenSetter = std::type_identity_t<std::function<void(T)>>;

class Tweens {
 public:
  // The tween manager of the current engine (made on first use).
  static TweenManager& Current();

  // A value tween in the current engine, bound to nothing (SetTarget binds it).
  template <TweenValue T>
  static Tween To(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration);
  // A value tween bound to `target`: it dies silently, without calling getter or setter again,
  // once the target is destroyed; Kill(target) finds it.
  template <TweenValue T>
  static Tween To(const Object& target, TweenGetter<T> getter, TweenSetter<T> setter, T endValue,
                  float duration);

  // Kills in the current engine (no-ops when it has no tweens yet). See TweenManager.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  static int Complete(const Object& target);
  static bool IsTweening(const Object& target);

  // An empty sequence in the current engine.
  static woffin::Sequence Sequence();
};

// A fade of an alpha in 0..1 held by `target` (a canvas group, a sprite's colour, an image):
// widgets add their DOFade as one line over this.
Tween Fade(const Object& target, TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float endAlpha,
           float duration);

// A move of an anchored position held by `target` (a UI rectangle).
Tween AnchorMove(const Object& target, TweenGetter<Vector2> getPosition, TweenSetter<Vector2> setPosition,
                 Vector2 endPosition, float duration);

extern template Tween Tweens::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
extern template Tween Tweens::To<int>(TweenGetter<int>, TweenSetter<int>, int, float);
extern template Tween Tweens::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
extern template Tween Tweens::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
extern template Tween Tweens::To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);
extern template Tween Tweens::To<float>(const Object&, TweenGetter<float>, TweenSetter<float>, float, float);
extern template Tween Tweens::To<int>(const Object&, TweenGetter<int>, TweenSetter<int>, int, float);
extern template Tween Tweens::To<Vector2>(const Object&, TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2,
                                          float);
extern template Tween Tweens::To<Vector3>(const Object&, TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3,
                                          float);
extern template Tween Tweens::To<Color>(const Object&, TweenGetter<Color>, TweenSetter<Color>, Color, float);

}  // namespace woffin
