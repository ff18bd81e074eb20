/*
 * Forwards each placement call to the SequenceCore behind the handle, choosing little more than
 * the time at which the item goes in. On an empty or killed sequence the calls change nothing and
 * still return the handle, so chains need no checks. Append and AppendCallback read the duration
 * at the moment of the call, so call order decides the layout.
 */
#include "platform/tween/Sequence.h"

#include <memory>

#include "platform/tween/detail/SequenceCore.h"

namespace woffin {

namespace {
// The cast is unchecked, so only the handle of a Sequence may be passed here.
std::shared_ptr<detail::SequenceCore> SequenceOf(const Tween& handle) {
  auto core = std::static_pointer_cast<detail::SequenceCore>(TweenFactory::CoreOf(handle));
  return core && !core->killed ? core : nullptr;
}
}  // namespace

Sequence Sequence::Append(const Tween& tween) const {
  if (const auto s = SequenceOf(*this)) s->Insert(s->duration, TweenFactory::CoreOf(tween));
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  // After appending a 1 s tween and then a second one, a joined tween starts at 1 together with
  // the second.
  if (const auto s = SequenceOf(*this)) s->Insert(s->lastInsertTime(), TweenFactory::CoreOf(tween));
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  if (const auto s = SequenceOf(*this)) s->Insert(atSeconds, TweenFactory::CoreOf(tween));
  return *this;
}

Sequence Sequence::Prepend(const Tween& tween) const {
  if (const auto s = SequenceOf(*this)) s->Prepend(TweenFactory::CoreOf(tween));
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (const auto s = SequenceOf(*this)) s->AddInterval(seconds, false);
  return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
  if (const auto s = SequenceOf(*this)) s->AddInterval(seconds, true);
  return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
  if (const auto s = SequenceOf(*this)) s->InsertCallback(s->duration, std::move(callback));
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, TweenCallback callback) const {
  if (const auto s = SequenceOf(*this)) s->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

Sequence Sequence::PrependCallback(TweenCallback callback) const {
  // A callback has no length, so nothing is pushed later.
  if (const auto s = SequenceOf(*this)) s->InsertCallback(0, std::move(callback));
  return *this;
}

}  // namespace woffin
