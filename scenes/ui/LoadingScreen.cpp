/*
 * Assembles the loading scene under a canvas of its own and hands the moving parts (fill,
 * percentage, mascot) to LoadingScene. The bar and the mascot are both placed from kMascotStartX
 * and kMascotTravel, so changing those constants moves them together.
 */
#include "scenes/ui/LoadingScreen.h"

#include "platform/ui/Canvas.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "skins/ChosenSkin.h"
#include "skins/GameSkins.h"
#include "ui/LoadingScene.h"

namespace woffin {

using namespace ui_kit;

namespace {
// The bar's fill runs over the stretch the mascot travels (109 to 539 from the bar's left end).
constexpr float kBarWidth = LoadingScene::kMascotStartX * 2 + LoadingScene::kMascotTravel;
// Between the frame's outer edge and the fill.
constexpr float kFrameMargin = 14;
}  // namespace

LoadingScene& BuildLoadingScreen() {
  GameObject& root = GameObject::Create("LoadingScreen");
  root.AddComponent<Canvas>();
  root.AddComponent<RectTransform>();
  // Has to come before the title, whose Localised call throws when no language control exists.
  BuildLanguageControl(root);
  const std::string* background = ChosenLook(CurrentSkinConfig().listSpriteBG, SkinChoice::Background);
  AddImage(Fill(root, "Garden"), colors::white, background != nullptr ? *background : "").SetPreserveAspect(false);
  Localised(Label(root, "Title", "Woffin", {0.5f, 0.5f}, {0, 420}, {900, 240}, 200, colors::white),
            texts::kGameName).SetOutlineWidth(15);

  // The bar is 109 + 430 + 109 = 648 wide, so the fill's stretch is centred in it. The frame runs
  // from 95 to 553, 14 beyond the fill at each end.
  GameObject& bar = Box(root, "Bar", {0.5f, 0.5f}, {0, -160}, {kBarWidth, 70});
  // The frame hugs the fill's stretch, so the fill starts at the frame's left end.
  GameObject& frameBox = Box(bar, "Frame", {0, 0.5f}, {LoadingScene::kMascotStartX - kFrameMargin, 0},
                             {LoadingScene::kMascotTravel + 2 * kFrameMargin, 70}, {0, 0.5f});
  Image& frame = AddImage(frameBox, colors::white, "ui/bar_frame");
  frame.SetPreserveAspect(false);
  frame.SetSliceBorder({40, 30, 40, 30});
  // Starts where the mascot starts and is as long as its travel: half full, the fill ends at 109 +
  // 215 = 324, the mascot's own halfway point.
  GameObject& track = Box(bar, "Track", {0, 0.5f}, {LoadingScene::kMascotStartX, 0}, {LoadingScene::kMascotTravel, 44},
                          {0, 0.5f});
  Image& fill = AddImage(Fill(track, "Fill"), colors::white, "ui/bar_fill");
  fill.SetPreserveAspect(false);
  fill.SetFillMethod(ImageFillMethod::Horizontal);
  fill.SetFillAmount(0);

  // The pivot is the middle of the picture's bottom edge, so the position marks the feet: 40 above
  // the bar's middle, 5 clear of the 70-high frame.
  GameObject& dog = Box(bar, "Mascot", {0, 0.5f}, {LoadingScene::kMascotStartX, 40}, {200, 196}, {0.5f, 0});
  AddImage(dog, colors::white, "ui/mascot_dog");
  Text& percent = Label(root, "Percent", "", {0.5f, 0.5f}, {0, -290}, {800, 100}, 64, colors::white);
  percent.SetOutlineWidth(6);

  auto& loading = root.AddComponent<LoadingScene>();
  loading.loadingFillBar = &fill;
  loading.loadingPercent = &percent;
  loading.dog = dog.GetComponent<RectTransform>();
  return loading;
}

}  // namespace woffin
