// The lucky wheel popup: the coin balance, the wheel (its turning picture with the eight
// segments' icons and values, the rim, the cap and the pointer at the top), the three spin
// buttons, the close button and the reward display shown after a spin.

#include "platform/audio/AudioSource.h"
#include "rewards/PopupSpin.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "ui/ZoomOutInPopup.h"

namespace woffin::screen_parts {

using namespace ui_kit;

namespace {

constexpr float kWheelSize = 780;      // canvas units; the picture's 600 units scaled up
constexpr float kIconRadius = 250;     // from the wheel's centre to a segment's icon
constexpr float kValueRadius = 150;
constexpr Vector2 kIconSize{130, 130};

// Segment i turned 45·i degrees clockwise from the top: at the wheel's angle 45·i it stands
// upright under the pointer.
GameObject& BuildSegment(GameObject& spinner, int i) {
  GameObject& segment = Box(spinner, "Segment" + std::to_string(i), {0.5f, 0.5f}, {0, 0}, {kWheelSize, kWheelSize});
  segment.transform().SetLocalEulerAngles({0, 0, -PopupSpin::StopAngle(i)});
  AddImage(Box(segment, "Icon", {0.5f, 0.5f}, {0, kIconRadius}, kIconSize), colors::white).SetPreserveAspect(true);
  Text& value = Label(segment, "Value", "", {0.5f, 0.5f}, {0, kValueRadius}, {150, 70}, 54, colors::white);
  value.SetOutlineWidth(5);
  return segment;
}

AudioSource& Sound(GameObject& popup, const char* name, const char* clip) {
  GameObject& go = GameObject::Create(name, &popup);
  auto& source = go.AddComponent<AudioSource>();
  source.SetClip(clip);
  source.SetPlayOnAwake(false);
  return source;
}

// The prize after a spin: its picture and caption over a dim, and the button that closes it.
GameObject& BuildTakeReward(GameObject& popup, PopupSpin& component) {
  GameObject& shown = Localised(Popup(popup, "TakeReward", "You won", {760, 700}, colors::green), texts::kYouWon);
  GameObject& frame = FrameOf(shown);
  component.icon_RW_teked = &AddImage(Box(frame, "Icon", {0.5f, 0.5f}, {0, 90}, {220, 220}), colors::white);
  component.icon_RW_teked->SetPreserveAspect(true);
  component.txtReward = &Label(frame, "Caption", "", {0.5f, 0.5f}, {0, -80}, {680, 100}, 60, colors::woodDark);
  Button& collect = Localised(MakeButton(frame, "Collect", "Collect", {0.5f, 0}, {0, 110}, {380, 140}, colors::green,
                                         60), texts::kCollect);
  collect.onClick() += Delegate<>::Bind(&component, &PopupSpin::ClosePopup);
  shown.SetActive(false);
  return shown;
}

}  // namespace

PopupSpin& BuildSpinPopup(GameObject& root, IUiAdverts& adverts) {
  GameObject& popup = Localised(Popup(root, "LuckySpin", "Lucky spin", {1000, 1600}, colors::purple),
                                texts::kLuckySpin);
  ZoomIn(popup);
  GameObject& frame = FrameOf(popup);
  auto& component = popup.AddComponent<PopupSpin>(adverts);

  GameObject& coins = Box(frame, "Coins", {0.5f, 1}, {0, -170}, {320, 90});
  AddImage(coins, colors::bar);
  AddImage(Box(coins, "CoinIcon", {0, 0.5f}, {45, 0}, {80, 80}), colors::white, "ui/coin");
  component.txtCoin = &Label(coins, "Amount", "0", {0.5f, 0.5f}, {30, 0}, {220, 80}, 56, colors::white);

  GameObject& wheel = Box(frame, "Wheel", {0.5f, 0.5f}, {0, 70}, {kWheelSize, kWheelSize});
  GameObject& spinner = Fill(wheel, "Spinner");
  AddImage(spinner, colors::white, "rewards/spin_wheel");
  for (int i = 0; i < kSpinSegments; ++i) component.itemRW.emplace_back(&BuildSegment(spinner, i));
  component.spinWheel = &spinner;
  GameObject& rim = Box(wheel, "Rim", {0.5f, 0.5f}, {0, 0}, {kWheelSize * 1.1f, kWheelSize * 1.1f});
  AddImage(rim, colors::white, "rewards/spin_rim");
  AddImage(Box(wheel, "Cap", {0.5f, 0.5f}, {0, 0}, {150, 150}), colors::white, "rewards/spin_cap");
  AddImage(Box(wheel, "Pointer", {0.5f, 1}, {0, 30}, {110, 143}), colors::white, "rewards/spin_pointer");

  component.btnFree = &Localised(MakeButton(frame, "Free", "Free spin", {0.5f, 0}, {0, 130}, {460, 150},
                                            colors::green, 60), texts::kFreeSpin);
  GameObject& count = Badge(component.btnFree->gameObject(), "Count", {-10, -10}, 80, colors::red, "0");
  component.txtCountSpin = count.Find("Text")->GetComponent<Text>();
  component.btnCoin = &MakeButton(frame, "Coin", "100", {0.5f, 0}, {-200, 130}, {360, 150}, colors::gold, 60);
  AddImage(Box(component.btnCoin->gameObject(), "CoinIcon", {0, 0.5f}, {70, 0}, {80, 80}), colors::white, "ui/coin");
  component.btnADs = &Localised(MakeButton(frame, "Ads", "Spin", {0.5f, 0}, {200, 130}, {360, 150}, colors::blue, 60),
                                texts::kSpin);
  AddImage(Box(component.btnADs->gameObject(), "AdIcon", {0, 0.5f}, {70, 0}, {80, 80}), colors::white, "ui/icon_advert");
  Button& close = MakeButton(frame, "Close", "", {1, 1}, {-40, -40}, {kMinTouch, kMinTouch}, colors::red);
  AddImage(Fill(close.gameObject(), "Cross"), colors::white, "ui/close");
  component.btnClosePopup = &close;

  component.popupTakeReward = &BuildTakeReward(popup, component);
  component.spinSound = &Sound(popup, "SpinSound", "wheel_spin");
  component.spinCompleteSound = &Sound(popup, "SpinCompleteSound", "spin_end");
  popup.SetActive(false);
  return component;
}

}  // namespace woffin::screen_parts
