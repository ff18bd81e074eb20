/*
 * Builds tweens and sequences, hands them to the right engine's manager, and forwards kills and
 * queries to it. A factory makes the core, binds it if there is a target, gives it to the manager
 * and returns a handle. The handle holds the core weakly, so adoption is what keeps the tween
 * alive after the factory returns. Factories use TweenManager::Of, which makes a manager when
 * needed, while kills and queries use Find and report nothing done when there is none.
 */
#include "platform/tween/Tweens.h"

#include <memory>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/detail/SequenceCore.h"
#include "platform/tween/detail/ValueTween.h"

namespace woffin {

namespace {

// The engine a scene object lives in (the current one for other objects).
Engine& EngineOf(const Object& object) {
  if (const auto* go = dynamic_cast<const GameObject*>(&object)) return go->engine();
  if (const auto* c = dynamic_cast<const Component*>(&object)) return c->gameObject().engine();
  if (const auto* t = dynamic_cast<const Transform*>(&object)) return t->gameObject().engine();
  // For other object types the engine is looked up at the time of the call, so making and killing
  // such a tween reach the same manager only while the same engine is current.
  return Engine::Current();
}

template <class T>
std::shared_ptr<detail::TweenCore> MakeValue(TweenGetter<T> getter, TweenSetter<T> setter, T endValue,
                                             float duration) {
  auto core = std::make_shared<detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue);
  // Negative and NaN durations become 0, because neither compares greater than 0; -2 gives 0 and
  // 0.5 stays 0.5.
  core->duration = duration > 0 ? duration : 0;
  return core;
}

}  // namespace

TweenManager& Tweens::Current() { return TweenManager::Of(Engine::Current()); }

template <TweenValue T>
Tween Tweens::To(TweenGetter<T> getter, TweenSetter<T> setter, T endValue, float duration) {
  auto core = MakeValue<T>(std::move(getter), std::move(setter), endValue, duration);
  // Adopt must come before the return: the local pointer is the sole owner until then.
  Current().Adopt(core);
  return TweenFactory::Make(core);
}

template <TweenValue T>
Tween Tweens::To(const Object& target, TweenGetter<T> getter, TweenSetter<T> setter, T endValue,
                 float duration) {
  auto core = MakeValue<T>(std::move(getter), std::move(setter), endValue, duration);
  core->Bind(target);
  // Uses the target's own engine, so a tween on an object of another engine is stepped there and
  // Kill(target) looks in the same place.
  TweenManager::Of(EngineOf(target)).Adopt(core);
  return TweenFactory::Make(core);
}

// The template bodies exist only in this file, and the header declares these instantiations
// extern. A new value type needs the concept, the extern lines and both overloads here, or callers
// fail to link.
template Tween Tweens::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween Tweens::To<int>(TweenGetter<int>, TweenSetter<int>, int, float);
template Tween Tweens::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
template Tween Tweens::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
template Tween Tweens::To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);
template Tween Tweens::To<float>(const Object&, TweenGetter<float>, TweenSetter<float>, float, float);
template Tween Tweens::To<int>(const Object&, TweenGetter<int>, TweenSetter<int>, int, float);
template Tween Tweens::To<Vector2>(const Object&, TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
template Tween Tweens::To<Vector3>(const Object&, TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
template Tween Tweens::To<Color>(const Object&, TweenGetter<Color>, TweenSetter<Color>, Color, float);

int Tweens::Kill(const Object& target, bool complete) {
  TweenManager* manager = TweenManager::Find(EngineOf(target));
  return manager ? manager->Kill(target, complete) : 0;
}

int Tweens::Kill(std::string_view id, bool complete) {
  // An id carries no engine, so the current one is searched. HasCurrent is asked first so that a
  // call made without an engine returns 0 instead of reaching for one.
  TweenManager* manager = Engine::HasCurrent() ? TweenManager::Find(Engine::Current()) : nullptr;
  return manager ? manager->Kill(id, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  TweenManager* manager = Engine::HasCurrent() ? TweenManager::Find(Engine::Current()) : nullptr;
  return manager ? manager->KillAll(complete) : 0;
}

int Tweens::Complete(const Object& target) {
  TweenManager* manager = TweenManager::Find(EngineOf(target));
  return manager ? manager->Complete(target) : 0;
}

bool Tweens::IsTweening(const Object& target) {
  TweenManager* manager = TweenManager::Find(EngineOf(target));
  return manager != nullptr && manager->IsTweening(target);
}

// The empty sequence is adopted straight away, like any tween, so it can be filled through its
// handle until it starts. The return type is qualified because this method's name hides the class
// inside Tweens.
woffin::Sequence Tweens::Sequence() {
  auto core = std::make_shared<detail::SequenceCore>();
  Current().Adopt(core);
  return woffin::Sequence(core);
}

Tween Fade(const Object& target, TweenGetter<float> getAlpha, TweenSetter<float> setAlpha, float endAlpha,
           float duration) {
  // The end alpha is passed on as given, so keeping it within 0..1 is up to the caller.
  return Tweens::To<float>(target, std::move(getAlpha), std::move(setAlpha), endAlpha, duration);
}

Tween AnchorMove(const Object& target, TweenGetter<Vector2> getPosition, TweenSetter<Vector2> setPosition,
                 Vector2 endPosition, float duration) {
  return Tweens::To<Vector2>(target, std::move(getPosition), std::move(setPosition), endPosition, duration);
}

int DOKill(const Object& target, bool complete) { return Tweens::Kill(target, complete); }

}  // namespace woffin
