/*
 * Answers a refused line with a fading copy of its strokes, a sound and, when a home refused it, a
 * shake. The copy has its own renderers under a new object, so the original line can be destroyed
 * while the fade runs. Both tweens keep their state in shared pointers held by their callbacks,
 * which outlive the calls that start them.
 */
#include "gameplay/RefusedLineFeedback.h"

#include <cmath>
#include <memory>
#include <vector>

#include "audio/AudioManager.h"
#include "gameplay/Line.h"
#include "gameplay/ToiletEditor.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tweens.h"

namespace woffin {

namespace {
constexpr float kPi = 3.14159265f;

// The strokes' colours with every key's alpha scaled by `alpha`.
Gradient Faded(const Gradient& original, float alpha) {
  // Works on a copy of the keys, so the original gradient is untouched. A key with alpha 0.8 comes
  // out as 0.4 when the factor is 0.5.
  std::vector<GradientKey> keys = original.keys();
  for (GradientKey& key : keys) key.color.a *= alpha;
  return Gradient(std::move(keys));
}
}  // namespace

void RefusedLineFeedback::LineRefused(Line& line, ToiletEditor* refusingHome) {
  FadeCopyOf(line);
  if (refusingHome != nullptr) Shake(*refusingHome);
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlaySfx(AudioClipId::nope);
}

void RefusedLineFeedback::FadeCopyOf(Line& line) {
  struct Stroke {
    Ref<LineRenderer> renderer;
    Gradient colours;
  };
  // Each stroke keeps its original colours, and every step scales from those. Scaling the
  // renderer's current gradient instead would multiply the fades together and darken the curve.
  auto strokes = std::make_shared<std::vector<Stroke>>();
  GameObject* copy = nullptr;
  // Every stroke on screen: the polyline and, while the line was cut, the straight segment.
  for (LineRenderer* drawn : line.gameObject().GetComponentsInChildren<LineRenderer>(false)) {
    if (!drawn->visible() || drawn->positionCount() == 0) continue;
    // The parent object is made only when the first visible stroke turns up, so a line with
    // nothing drawn leaves no empty object behind.
    if (copy == nullptr) copy = &GameObject::Create("RefusedLine", &gameObject());
    GameObject& holder = GameObject::Create("Stroke", copy);
    auto& stroke = holder.AddComponent<LineRenderer>();
    stroke.SetPositionCount(drawn->positionCount());
    stroke.SetPositions(drawn->positions());
    stroke.SetStartWidth(drawn->startWidth());
    stroke.SetEndWidth(drawn->endWidth());
    stroke.SetColorGradient(drawn->colorGradient());
    stroke.SetMaterial(drawn->material());
    stroke.SetSortingOrder(drawn->sortingOrder());
    strokes->push_back({&stroke, drawn->colorGradient()});
  }
  if (copy == nullptr) return;  // a press released at once: nothing was drawn
  Ref<GameObject> fading = copy;
  auto alpha = std::make_shared<float>(1.0f);
  Tweens::To<float>(
      *copy, [alpha] { return *alpha; },
      [alpha, strokes](float value) {
        *alpha = value;
        for (Stroke& s : *strokes)
          if (LineRenderer* r = s.renderer.get()) r->SetColorGradient(Faded(s.colours, value));
      },
      0.0f, kFadeDuration)
      .SetEase(Ease::Linear)
      .OnComplete([fading] {
        if (GameObject* done = fading.get()) Destroy(done);
      });
}

void RefusedLineFeedback::Shake(ToiletEditor& home) {
  GameObject& object = home.gameObject();
  // A second refusal while the home still shakes starts over from the resting place.
  Tweens::Kill(object, true);
  // Rest positions are read after the kill above has finished the earlier shake, whose last step
  // has offset 0. Reading them mid-swing would shift the pictures for good.
  struct Picture {
    Ref<GameObject> object;
    Vector3 rest;
  };
  auto pictures = std::make_shared<std::vector<Picture>>();
  for (const auto& child : object.children()) pictures->push_back({child.get(), child->transform().localPosition()});
  if (pictures->empty()) return;
  auto progress = std::make_shared<float>(0.0f);
  // Progress runs from 0 to 1 and the offset is worked out afresh from it each time. At t = 0.25
  // it is 0.15 * 0.75 * sin(1.5 pi), about -0.11 units; at t = 1 it is exactly 0, so the pictures
  // end at rest.
  Tweens::To<float>(
      object, [progress] { return *progress; },
      [progress, pictures](float t) {
        *progress = t;
        // A sideways swing that dies away to nothing at the end.
        const float offset = t >= 1 ? 0 : kShakeAmplitude * (1 - t) * std::sin(2 * kPi * kShakeSwings * t);
        for (const Picture& p : *pictures)
          if (GameObject* go = p.object.get()) go->transform().SetLocalPosition(p.rest + Vector3{offset, 0, 0});
      },
      1.0f, kShakeDuration)
      .SetEase(Ease::Linear);
}

}  // namespace woffin
