/*
 * Builds the skin popups once, ahead of use, and wires their widgets into the components that run
 * them. The progress panel and the new-skin popup both start from the shared popup frame and end
 * inactive. The new-skin popup makes no cards itself: it stores one template per offered skin, and
 * each template builds and wires its card when it is run. The progress panel and the cards share
 * the same picture of a dog over still rays, and the caller's advert service is passed on to both.
 */
#include "scenes/ui/SkinProgressScreen.h"

#include <string>

#include "platform/ui/CanvasGroup.h"
#include "scenes/ui/UiKit.h"
#include "skins/GameSkins.h"
#include "skins/GetSkinPanel.h"
#include "skins/NewSkinPanel.h"
#include "skins/SkinPanel.h"
#include "localisation/LanguageManager.h"
#include "localisation/TextNumbers.h"
#include "scenes/ui/Localised.h"

namespace woffin {

using namespace ui_kit;

namespace {

constexpr Vector2 kProgressFrame{900, 1120};
constexpr float kProgressBarWidth = 700;
constexpr Vector2 kCardSize{620, 720};
constexpr Vector2 kNewSkinFrame{780, 1080};
// The first character skins are every new player's own: the new-skin popup offers the others.
constexpr int kStarterSkins = 2;

// The pending reward in its light: the light stands still, the dog's holder pulses.
Image& RewardPicture(GameObject& parent, Vector2 position, float size) {
  GameObject& reward = Box(parent, "Reward", {0.5f, 0.5f}, position, {size, size});
  // The rays are made before the holder so that they lie behind the dog. They reach past it by 35
  // %: a 420 card picture has rays 567 wide, which still fit the 620 plate.
  AddImage(Box(reward, "Rays", {0.5f, 0.5f}, {0, 0}, {size * 1.35f, size * 1.35f}), colors::white, "ui/skin_rays");
  GameObject& glow = Box(reward, "Glow", {0.5f, 0.5f}, {0, 0}, {size, size});
  Image& dog = AddImage(Fill(glow, "Dog"), colors::white);
  // AddImage keeps the aspect only when it is given a sprite. This picture gets its sprite later,
  // so the aspect has to be asked for here.
  dog.SetPreserveAspect(true);
  return dog;
}

}  // namespace

GetSkinPanel& BuildSkinProgressPanel(GameObject& root, IRewardedAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "SkinProgress", "New skin", kProgressFrame, colors::gold), texts::kNewSkin);
  auto& group = popup.AddComponent<CanvasGroup>();
  // The panel is hidden in three ways: zero alpha here, then zero scale and the inactive flag at
  // the end. It shows only once all three have been raised.
  group.SetAlpha(0);
  GameObject& frame = FrameOf(popup);
  auto& panel = popup.AddComponent<GetSkinPanel>(adverts);
  panel._canvasGroup = &group;
  panel.petIcon = &RewardPicture(frame, {0, 220}, 460);

  GameObject& bar = Box(frame, "Bar", {0.5f, 0.5f}, {0, -80}, {kProgressBarWidth, 96});
  Image& barFrame = AddImage(bar, colors::white, "ui/bar_frame");
  barFrame.SetPreserveAspect(false);
  barFrame.SetSliceBorder({40, 30, 40, 30});
  // The fill is 28 narrower and 30 lower than the bar, which leaves a margin of 14 at each end and
  // 15 above and below for the frame to show.
  Image& fill = AddImage(Box(bar, "Fill", {0.5f, 0.5f}, {0, 0}, {kProgressBarWidth - 28, 66}), colors::white, "ui/bar_fill");
  fill.SetPreserveAspect(false);
  fill.SetFillMethod(ImageFillMethod::Horizontal);
  fill.SetFillAmount(0);
  panel.unlockSkillFillBar = &fill;
  // The text is 500 wide and moved 30 left, so it ends 220 right of the bar's middle. The reward's
  // disc begins at 265, so a long text cannot run under it.
  Text& progress = Label(bar, "Text", std::string(GetSkinPanel::kNoProgress), {0.5f, 0.5f}, {-30, 0},
                         {kProgressBarWidth - 200, 90}, 56, colors::white);
  progress.SetOutlineWidth(5);
  panel.unlockSkinProcess = &progress;
  // The reward waits at the bar's end.
  GameObject& end = Box(bar, "Icon", {1, 0.5f}, {-10, 0}, {150, 150});
  AddImage(end, colors::white, "ui/round_orange");
  Image& icon = AddImage(Box(end, "Skin", {0.5f, 0.5f}, {0, 8}, {118, 118}), colors::white);
  icon.SetPreserveAspect(true);
  panel.newSkinIcon = &icon;

  // The two places are 165 apart. The buttons' half heights, 75 and 62, add up to 137, so one
  // button at each place leaves a gap of 28. Both buttons are built at the upper place and cover
  // each other until one is moved or hidden.
  panel.currentPos = {0, -250, 0};
  panel.claimPos = {0, -415, 0};
  Button& claim =
      Localised(MakeButton(frame, "Claim", "Claim", {0.5f, 0.5f}, {0, -250}, {540, 150}, colors::green, 70), texts::kClaim);
  Localised(Badge(claim.gameObject(), "AdMark", {-20, -20}, 70, colors::red, "AD"), texts::kAdMark);
  claim.onClick() += Delegate<>::Bind(&panel, &GetSkinPanel::ClaimSkin);
  panel.claimBtn = &claim;
  // Its label is set in the current language each time the panel opens.
  Button& skip =
      MakeButton(frame, "Skip", LocalisedText(texts::kNext), {0.5f, 0.5f}, {0, -250}, {420, 124}, colors::grey, 54);
  skip.onClick() += Delegate<>::Bind(&panel, &GetSkinPanel::SkipSkin);
  panel.loseBtn = &skip;
  // MakeButton adds the "Label" child only for a caption that is not empty, so this look-up relies
  // on the text for kNext having words in every language.
  panel.loseBtnLabel = skip.gameObject().Find("Label")->GetComponent<Text>();
  popup.transform().SetLocalScale(Vector3::zero());
  popup.SetActive(false);
  return panel;
}

Template SkinCardTemplate(int index, IRewardedAdverts& adverts) {
  // The entry is copied, and the builder below keeps its own copy, so a card made much later does
  // not depend on a reference into the catalogue. An index outside the catalogue fails here, when
  // the template is made, not when a card is shown.
  const SkinUnit unit = CurrentSkinConfig().listSkinCharacter.at(static_cast<std::size_t>(index));
  IRewardedAdverts* ads = &adverts;
  // The builder outlives this call, so it holds the advert service by pointer. That pointer must
  // still be good whenever a card is made.
  return Template("SkinCard", [index, unit, ads](GameObject& card) {
    auto& rect = card.AddComponent<RectTransform>();
    rect.SetSizeDelta(kCardSize);
    Image& plate = AddImage(card, colors::white, "ui/panel_inner", true);
    plate.SetPreserveAspect(false);
    plate.SetSliceBorder({40, 40, 40, 40});
    Image& dog = RewardPicture(card, {0, 110}, 420);
    dog.SetSprite(unit.icon);
    // The card is made when the popup opens: the name is in the language of that moment.
    Label(card, "Name", ShownCharacterName(CurrentSkinConfig(), static_cast<std::size_t>(index)), {0.5f, 0.5f},
          {0, -110}, {560, 80}, 58, colors::woodDark);
    // The empty caption stops MakeButton from adding a label. The label is made by hand below
    // because the panel needs its Text to change the wording. kButtonHeight is the button's y
    // position on the card; its size is 440 by 130.
    Button& button = MakeButton(card, "Button", "", {0.5f, 0.5f}, {0, SkinPanel::kButtonHeight}, {440, 130},
                                colors::green, 60);
    GameObject& label = Fill(button.gameObject(), "Label");
    Text& caption = AddText(label, "", 60, colors::white, true);
    caption.SetOutlineWidth(4);
    GameObject& adMark = Localised(Badge(button.gameObject(), "AdMark", {-18, -18}, 64, colors::red, "AD"), texts::kAdMark);

    auto& type = card.AddComponent<SkinType>();
    type._gender = unit.gender;
    type._skinIndex = index;
    auto& panel = card.AddComponent<SkinPanel>(*ads);
    panel._button = &button;
    panel._skinType = &type;
    panel._color = &plate;
    panel._usedColor = {0.80f, 0.96f, 0.86f, 1};
    panel._unusedColor = colors::white;
    panel._inactiveColor = colors::grey;
    panel._text = &caption;
    // These strings name saved flags, so they come from the catalogue's own skin name and not from
    // the translated name shown on the card. Changing either form would cut players off from the
    // flags they already have.
    panel._buyedName = unit.config.skinName;
    panel._activeName = "active" + unit.config.skinName;
    panel._adsLogo = &adMark;
    // The card is made when the popup opens: its labels are in the language of that moment.
    panel._used = LocalisedText(texts::kUsed);
    panel._use = LocalisedText(texts::kSelect);
    panel._getIt = LocalisedText(texts::kGetIt);
  });
}

// Only templates are stored here, so the catalogue's length is read once, while the languages and
// names are read later by each card.
NewSkinPanel& BuildNewSkinPopup(GameObject& root, IRewardedAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "NewSkin", "New skin!", kNewSkinFrame, colors::gold), texts::kNewSkinTitle);
  popup.AddComponent<CanvasGroup>();
  auto& panel = popup.AddComponent<NewSkinPanel>();
  const int skins = static_cast<int>(CurrentSkinConfig().listSkinCharacter.size());
  // List positions are shifted against catalogue indices: with five skins the list holds skins 2,
  // 3 and 4 at positions 0, 1 and 2. Each card carries its real index in its SkinType. With two
  // skins or fewer the list stays empty.
  for (int i = kStarterSkins; i < skins; ++i) panel._dataSkins._skinPanels.push_back(SkinCardTemplate(i, adverts));
  Button& close = Localised(
      MakeButton(FrameOf(popup), "Close", "No thanks", {0.5f, 0}, {0, 90}, {400, 112}, colors::grey, 50), texts::kNoThanks);
  close.onClick() += Delegate<>::Bind(&panel, &NewSkinPanel::Close);
  popup.SetActive(false);
  return panel;
}

}  // namespace woffin
