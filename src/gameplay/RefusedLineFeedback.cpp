#include "gameplay/RefusedLineFeedback.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "audio/AudioManager.h"
#include "gameplay/BeyondBarrierDrawMode.h"
#include "gameplay/Line.h"
#include "gameplay/ToiletEditor.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Shake.h"
#include "platform/tween/Tweens.h"

namespace woffin {

namespace {
constexpr float kPi = 3.14159265f;

// 0 at the release, 1 half a flash later, back to 0 at each whole flash.
float Pulse(float seconds, float rate) { return 0.5f - 0.5f * std::cos(2 * kPi * rate * seconds); }

Color WithAlpha(Color c, float alpha) {
  c.a = alpha;
  return c;
}

// Runs `step(seconds since start)` every tween update for `duration`, bound to `target`, and
// destroys `target` at the end.
void Animate(GameObject& target, float duration, std::function<void(float)> step) {
  auto elapsed = std::make_shared<float>(0.0f);
  Ref<GameObject> owner = &target;
  Tweens::To<float>(
      target, [elapsed] { return *elapsed; },
      [elapsed, step = std::move(step)](float seconds) {
        *elapsed = seconds;
        step(seconds);
      },
      duration, duration)
      .SetEase(Ease::Linear)
      .OnComplete([owner] {
        if (GameObject* done = owner.get()) Destroy(done);
      });
}
}  // namespace

Color RefusedLineFeedback::FlashColorAt(float seconds) const {
  return Color::Lerp(refusalColor, flashColor, Pulse(seconds, kFlashRate));
}

void RefusedLineFeedback::LineRefused(Line& line, LineRefusal why, ToiletEditor* refusingHome) {
  // The cut is read from the line's segment, so before the copy is made and the line is gone.
  if (why == LineRefusal::CutByBarrier) FlashCut(line);
  FlashCopyOf(line);
  if (refusingHome != nullptr) {
    Shake(*refusingHome);
    if (why == LineRefusal::WrongHome) ShowBadge(*refusingHome, wrongHomeBadge);
    if (why == LineRefusal::TakenHome) ShowBadge(*refusingHome, takenHomeBadge);
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySfx(AudioClipId::nope);
}

void RefusedLineFeedback::FlashCopyOf(Line& line) {
  struct Stroke {
    Ref<LineRenderer> renderer;
    std::vector<Vector3> points;  // where they were drawn
  };
  auto strokes = std::make_shared<std::vector<Stroke>>();
  GameObject* copy = nullptr;
  // Every stroke on screen: the polyline and, while the line was cut, the straight segment.
  for (LineRenderer* drawn : line.gameObject().GetComponentsInChildren<LineRenderer>(false)) {
    if (!drawn->visible() || drawn->positionCount() == 0) continue;
    if (copy == nullptr) copy = &GameObject::Create("RefusedLine", &gameObject());
    GameObject& holder = GameObject::Create("Stroke", copy);
    auto& stroke = holder.AddComponent<LineRenderer>();
    stroke.SetPositionCount(drawn->positionCount());
    stroke.SetPositions(drawn->positions());
    stroke.SetStartWidth(drawn->startWidth());
    stroke.SetEndWidth(drawn->endWidth());
    stroke.SetColorGradient(Gradient(refusalColor, refusalColor));
    stroke.SetMaterial(drawn->material());
    stroke.SetSortingOrder(drawn->sortingOrder());
    strokes->push_back({&stroke, drawn->positions()});
  }
  if (copy == nullptr) return;  // a press released at once: nothing was drawn
  Ref<RefusedLineFeedback> self = this;
  Animate(*copy, kFlashDuration + kFadeDuration, [self, strokes](float seconds) {
    const RefusedLineFeedback* feedback = self.get();
    if (feedback == nullptr) return;
    const float alpha = seconds <= kFlashDuration ? 1 : std::max(0.0f, 1 - (seconds - kFlashDuration) / kFadeDuration);
    const Color colour = WithAlpha(feedback->FlashColorAt(seconds), alpha);
    const float offset = ShakeOffset(seconds / kFlashDuration, kStrokeShake, kStrokeSwings);
    for (Stroke& s : *strokes) {
      LineRenderer* r = s.renderer.get();
      if (r == nullptr) continue;
      r->SetColorGradient(Gradient(colour, colour));
      std::vector<Vector3> shaken = s.points;
      for (Vector3& p : shaken) p.x += offset;
      r->SetPositions(shaken);
    }
  });
}

void RefusedLineFeedback::Shake(ToiletEditor& home) {
  GameObject& object = home.gameObject();
  // A second refusal while the home still shakes starts over from the resting place.
  Tweens::Kill(object, true);
  struct Picture {
    Ref<GameObject> object;
    Vector3 rest;
  };
  auto pictures = std::make_shared<std::vector<Picture>>();
  for (const auto& child : object.children()) pictures->push_back({child.get(), child->transform().localPosition()});
  if (pictures->empty()) return;
  woffin::Shake(object, kShakeAmplitude, kShakeSwings, kShakeDuration, [pictures](float offset) {
    for (const Picture& p : *pictures)
      if (GameObject* go = p.object.get()) go->transform().SetLocalPosition(p.rest + Vector3{offset, 0, 0});
  });
}

void RefusedLineFeedback::ShowBadge(ToiletEditor& home, const std::string& picture) {
  // One badge a home: a second refusal replaces the first.
  std::erase_if(badges_, [&home](const Badge& b) {
    if (b.home.get() != &home) return !b.badge;
    if (GameObject* old = b.badge.get()) Destroy(old);
    return true;
  });
  // Beside the rightmost mark shown (the only one of a single-gender home).
  Vector3 at = home.transform().position();
  for (const Ref<SpriteRenderer>& mark : {home._genderMaleLogo, home._genderFemaleLogo})
    if (const SpriteRenderer* m = mark.get(); m && m->visible() && m->transform().position().x >= at.x - 1e-3f)
      at = m->transform().position();
  GameObject& badge = GameObject::Create("RefusalBadge", &gameObject());
  badge.transform().SetPosition(at + badgeOffset);
  badge.transform().SetLocalScale(Vector3{0, 0, 1});
  auto& sprite = badge.AddComponent<SpriteRenderer>();
  sprite.SetSprite(picture);
  sprite.SetSize({badgeSize, badgeSize});
  sprite.SetSortingOrder(effectSortingOrder);
  badges_.push_back({&home, &badge});
  constexpr float kPopIn = 0.12f, kFadeOut = 0.2f;
  Ref<GameObject> shown = &badge;
  Ref<SpriteRenderer> look = &sprite;
  Animate(badge, kBadgeDuration, [shown, look](float seconds) {
    // Pops in a little too large and settles, stays, and fades at the end.
    const float grow = std::min(1.0f, seconds / kPopIn);
    const float scale = seconds < kPopIn ? 1.2f * grow : 1.2f - 0.2f * std::min(1.0f, (seconds - kPopIn) / kPopIn);
    const float alpha = std::clamp((kBadgeDuration - seconds) / kFadeOut, 0.0f, 1.0f);
    if (GameObject* go = shown.get()) go->transform().SetLocalScale({scale, scale, 1});
    if (SpriteRenderer* s = look.get()) s->SetColor({1, 1, 1, alpha});
  });
}

void RefusedLineFeedback::FlashCut(Line& line) {
  const BeyondBarrierDrawMode* beyond = line.GetBeyondBarrierDrawMode();
  RaycastHit cut;
  if (beyond == nullptr || !beyond->CutPoint(cut) || cut.collider == nullptr) return;
  // The block of the barrier's pictures nearest the cut pulses in the refusal colour.
  GameObject& barrier = cut.collider->gameObject();
  SpriteRenderer* block = nullptr;
  float nearest = std::numeric_limits<float>::max();
  for (SpriteRenderer* s : barrier.GetComponentsInChildren<SpriteRenderer>(false)) {
    const Vector3 d = s->transform().position() - cut.point;
    const float distance = d.x * d.x + d.y * d.y;
    if (distance < nearest) {
      nearest = distance;
      block = s;
    }
  }
  GameObject& burst = GameObject::Create("RefusalCut", &gameObject());
  burst.transform().SetPosition({cut.point.x, cut.point.y, cut.point.z});
  auto& sprite = burst.AddComponent<SpriteRenderer>();
  sprite.SetSprite(cutBurst);
  sprite.SetSize({cutBurstSize, cutBurstSize});
  sprite.SetSortingOrder(effectSortingOrder);
  Ref<GameObject> shown = &burst;
  Ref<SpriteRenderer> look = &sprite;
  Ref<SpriteRenderer> tinted = block;
  const Color blockColour = block ? block->color() : Color{};
  const Color red = refusalColor;
  Animate(burst, kCutFlashDuration, [shown, look, tinted, blockColour, red](float seconds) {
    const float pulse = Pulse(seconds, kFlashRate);
    const bool over = seconds >= kCutFlashDuration;
    const float scale = 1 + 0.3f * pulse;
    const float alpha = std::clamp((kCutFlashDuration - seconds) / 0.15f, 0.0f, 1.0f);
    if (GameObject* go = shown.get()) go->transform().SetLocalScale({scale, scale, 1});
    if (SpriteRenderer* s = look.get()) s->SetColor({1, 1, 1, alpha});
    // The block is tinted towards the refusal colour at every flash and given back its colour at the end.
    if (SpriteRenderer* b = tinted.get()) b->SetColor(over ? blockColour : Color::Lerp(red, blockColour, pulse));
  });
}

}  // namespace woffin
