#pragma once
// Small builders shared by the level objects: a positioned child, a picture, a box collider, and
// the draw order of the level's pictures.

#include <string>

#include "platform/physics/Collider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace woffin {

// Draw order of the level's pictures, back to front.
namespace Sorting {
constexpr int Background = -100;
constexpr int Track = -20;  // a car's road, a swarm's route: on the lawn, under every shadow
constexpr int Shadow = -10;
constexpr int WatchZone = -5;
constexpr int Barrier = 0;
constexpr int Home = 1;
constexpr int HomeMark = 2;
constexpr int Prop = 3;  // rocks, gates, levers, coin blocks, traps
constexpr int Guide = 4;
constexpr int PairMark = 7;  // the mark a gate and its lever share: above the drawn lines
constexpr int Car = 8;
constexpr int Enemy = 9;
constexpr int Unit = 10;
constexpr int Bee = 12;
constexpr int Cloud = 20;
constexpr int Bang = 25;
constexpr int Confetti = 30;
}  // namespace Sorting

inline GameObject& Child(GameObject& parent, const std::string& name, Vector3 localPosition = {}) {
  GameObject& go = GameObject::Create(name, &parent);
  go.transform().SetLocalPosition(localPosition);
  return go;
}

inline SpriteRenderer& Sprite(GameObject& go, const std::string& picture, Vector2 size, int order) {
  auto& sprite = go.AddComponent<SpriteRenderer>();
  sprite.SetSprite(picture);
  sprite.SetSize(size);
  sprite.SetSortingOrder(order);
  return sprite;
}

inline BoxCollider& Box(GameObject& go, Vector3 centre, Vector3 size, bool trigger) {
  auto& box = go.AddComponent<BoxCollider>();
  box.SetCenter(centre);
  box.SetSize(size);
  box.SetTrigger(trigger);
  return box;
}

}  // namespace woffin
