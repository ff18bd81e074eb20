/*
 * Builds the screen objects of the simulated adverts: full-screen cards, banners and the consent
 * form. RootCanvas makes a root that outlives scene loads, HoldingCard adds the input hold,
 * backdrop and title, and the public builders put captions and buttons on top using Place and
 * Caption. Advert cards and banners stay up until their caller destroys them, while the consent
 * form removes itself on the first press. Banners do not hold the input.
 */
#include "platform/services/TestAdvertCard.h"

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace woffin::test_advert {

namespace {

// Holds the engine's input for the advert from the card's waking to its going away.
class CardInputHold : public Component {
 public:
  // Every hold needs its release, so both hang on the component itself and not on the code that
  // closes the card, which differs between adverts and the consent form.
  void OnEnable() override { gameObject().engine().input().HoldForOverlay(); }
  void OnDisable() override { gameObject().engine().input().ReleaseOverlay(); }
};

}  // namespace

RectTransform& Place(GameObject& go, Vector2 anchor, Vector2 position, Vector2 size) {
  auto& rt = go.AddComponent<RectTransform>();
  // Both anchors are the same point, so the rectangle keeps `size` whatever its parent measures.
  // With the pivot in the middle, `position` is the offset of its centre from that anchor.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return rt;
}

// `y` is measured from the centre of the parent. The box is 1.6 times the font size high, so 48
// gives 76.8. The text is no raycast target, which leaves taps to whatever lies behind it.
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

namespace {

constexpr Color kInk{0.16f, 0.13f, 0.14f, 1};

// A root canvas of its own, kept across scene loads.
GameObject& RootCanvas(const char* name, int sortingOrder) {
  GameObject& root = GameObject::Create(name);
  // A scene change will not clear this object away, so whoever builds a root must see that it is
  // destroyed.
  root.engine().DontDestroyOnLoad(root);
  root.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
  root.AddComponent<RectTransform>();
  return root;
}

// A full-screen card that holds the input while it is up, with its title.
GameObject& HoldingCard(const char* name, const std::string& title, int sortingOrder = kSortingOrder) {
  GameObject& card = RootCanvas(name, sortingOrder);
  card.AddComponent<CardInputHold>();
  GameObject& back = GameObject::Create("Backdrop", &card);
  back.AddComponent<RectTransform>().Stretch();
  auto& backdrop = back.AddComponent<Image>();
  backdrop.SetColor({0.13f, 0.15f, 0.22f, 1});
  // Catches taps across the whole screen, so none falls through to the interface behind the card.
  backdrop.SetRaycastTarget(true);
  Caption(card, "Title", 300, 96, true, title);
  return card;
}

// A button of `size` at `position` from the centre of `parent`, with its label.
Button& LabelledButton(GameObject& parent, const char* name, Vector2 anchor, Vector2 position, Vector2 size,
                       Color color, const std::string& text, float fontSize) {
  GameObject& go = GameObject::Create(name, &parent);
  Place(go, anchor, position, size);
  // This image is the button's touch surface, since the label on it ignores taps.
  go.AddComponent<Image>().SetColor(color);
  GameObject& labelObject = GameObject::Create("Label", &go);
  labelObject.AddComponent<RectTransform>().Stretch();
  auto& label = labelObject.AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetBold(true);
  label.SetAlignment(TextAnchor::MiddleCenter);
  label.SetColor({1, 1, 1, 1});
  label.SetRaycastTarget(false);
  return go.AddComponent<Button>();
}

}  // namespace

GameObject& BuildCard(bool rewarded) { return BuildCardOfKind(rewarded ? "rewarded" : "interstitial"); }

GameObject& BuildCardOfKind(const std::string& kind) {
  BuildScope scope;
  GameObject& card = HoldingCard(kCardName, "Test advert");
  Caption(card, "Kind", 150, 48, false, kind);
  return card;
}

void AddCloseButton(GameObject& card, std::function<void()> close) {
  BuildScope scope(card.engine());
  // Anchored to the top right corner: a centre 110 units in and a half width of 75 leave a gap of
  // 35 units to each edge.
  Button& button = LabelledButton(card, "Close", {1, 1}, {-110, -110}, {150, 150}, {0.9f, 0.3f, 0.3f, 1}, "X", 80);
  button.onClick() += Delegate<>::Keyed(&card, &card, std::move(close));
}

GameObject& BuildBanner(bool rectangle) {
  BuildScope scope;
  GameObject& root = RootCanvas(rectangle ? kRectangleName : kBannerName, kBannerSortingOrder);
  const Vector2 size = rectangle ? Vector2{kRectangleWidth, kRectangleHeight} : Vector2{1080, kBannerHeight};
  // The dark edge is the card's own rectangle; the light face sits inside it.
  GameObject& edge = GameObject::Create("Card", &root);
  // Anchored to the middle of the bottom edge and raised by half its height, so the card rests
  // exactly on the bottom of the screen.
  Place(edge, {0.5f, 0}, {0, size.y / 2}, size);
  auto& edgeImage = edge.AddComponent<Image>();
  edgeImage.SetColor(kInk);
  // Taps on the banner stop here; outside this rectangle the banner has no raycast target.
  edgeImage.SetRaycastTarget(true);
  GameObject& face = GameObject::Create("Face", &edge);
  // Eight units less in each direction, centred, leaves a dark border four units wide on every
  // side.
  Place(face, {0.5f, 0.5f}, {0, 0}, {size.x - 8, size.y - 8});
  auto& faceImage = face.AddComponent<Image>();
  faceImage.SetColor({0.98f, 0.97f, 0.91f, 1});
  faceImage.SetRaycastTarget(false);
  const float titleY = rectangle ? 30 : 14;
  // Caption writes in white, which would hardly show on the light face, so the ink colour replaces
  // it.
  Caption(edge, "Title", titleY, rectangle ? 44 : 38, true, "Test banner").SetColor(kInk);
  Caption(edge, "Size", rectangle ? -40 : -24, rectangle ? 30 : 24, false,
          rectangle ? "300 x 250" : "full width x 90 adaptive banner")
      .SetColor(kInk);
  return root;
}

GameObject& BuildConsentForm(std::function<void(bool)> answer) {
  BuildScope scope;
  GameObject& card = HoldingCard(kConsentFormName, "Test consent form", kConsentSortingOrder);
  Caption(card, "Note", 120, 44, false, "Stands in for the advertising consent form.");
  Caption(card, "Question", 40, 44, false, "May the adverts use data about you?");
  // Answered once: the form goes with the first press of either button.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(answer));
  Ref<GameObject> form(&card);
  auto press = [shared, form](bool consented) {
    GameObject* up = form.get();
    // Destroying only marks the form at first, so the other button could still be pressed. The
    // mark is set before the answer runs, and any later press stops here.
    if (up == nullptr || up->destroyRequested()) return;
    up->engine().Destroy(up);
    (*shared)(consented);
  };
  LabelledButton(card, "Consent", {0.5f, 0.5f}, {0, -140}, {620, 140}, {0.22f, 0.72f, 0.45f, 1}, "Consent", 60)
      .onClick() += Delegate<>::Keyed(&card, &card, [press] { press(true); });
  LabelledButton(card, "DoNotConsent", {0.5f, 0.5f}, {0, -320}, {620, 140}, {0.55f, 0.55f, 0.6f, 1},
                 "Do not consent", 60)
      .onClick() += Delegate<>::Keyed(&card, shared.get(), [press] { press(false); });
  return card;
}

}  // namespace woffin::test_advert
