#include "platform/services/TestAdvertCard.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin::test_advert {

namespace {

// Holds the engine's input for the advert from the card's waking to its going away.
class CardInputHold : public Component {
 public:
  void OnEnable() override { gameObject().engine().input().HoldForOverlay(); }
  void OnDisable() override { gameObject().engine().input().ReleaseOverlay(); }
};

}  // namespace

RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

Text& Caption(GameObject& card, const std::string& name, float y, float size, bool bold, const std::string& text) {
  GameObject& go = GameObject::Create(name, &card);
  Place(go, {0.5f, 0.5f}, {0, y}, {900, size * 1.6f});
  auto& caption = go.AddComponent<Text>();
  caption.SetFontSize(size);
  caption.SetBold(bold);
  caption.SetAlignment(TextAnchor::MiddleCenter);
  caption.SetColor({1, 1, 1, 1});
  caption.SetRaycastTarget(false);
  caption.SetText(text);
  return caption;
}

GameObject& BuildCard(bool rewarded) {
  BuildScope scope;
  GameObject& card = GameObject::Create(kCardName);
  card.engine().DontDestroyOnLoad(card);
  card.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
  card.AddComponent<RectTransform>();
  card.AddComponent<CardInputHold>();
  GameObject& back = GameObject::Create("Backdrop", &card);
  back.AddComponent<RectTransform>().Stretch();
  auto& backdrop = back.AddComponent<Image>();
  backdrop.SetColor({0.13f, 0.15f, 0.22f, 1});
  backdrop.SetRaycastTarget(true);
  Caption(card, "Title", 300, 96, true, "Test advert");
  Caption(card, "Kind", 150, 48, false, rewarded ? "rewarded" : "interstitial");
  return card;
}

}  // namespace woffin::test_advert
