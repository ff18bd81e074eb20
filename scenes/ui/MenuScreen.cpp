// The main menu: the title, the mascot, the level counter, the play button, the row of secondary
// buttons (shown once a level is won) with the badges of the daily bonus and the free coins, and
// the options, ad-free and privacy buttons above the banner's band. The backdrop and the mascot
// follow the player's skins.

#include "ads/MoreAndNative.h"
#include "scenes/ui/ScreenParts.h"
#include "scenes/ui/Localised.h"
#include "scenes/ui/UiKit.h"
#include "platform/services/Services.h"
#include "skins/GameSkins.h"
#include "skins/UnitMenu.h"
#include "ui/MainMenu.h"
#include "ui/PlayButtonAnimation.h"

namespace woffin::screen_parts {

using namespace ui_kit;

MainMenu& BuildMainMenu(GameObject& root) {
  GameObject& menu = Fill(root, "MainMenu");
  menu.AddComponent<CanvasGroup>();
  const SkinConfig& skins = CurrentSkinConfig();
  // The picture follows the player's background skin each time the menu shows (MainMenu).
  Image& backdrop = AddImage(Fill(menu, "Backdrop"), colors::white, "", true);
  backdrop.SetPreserveAspect(false);

  Text& title = Localised(Label(menu, "Title", "Woffin", {0.5f, 1}, {0, -250}, {900, 220}, 190, colors::white),
                          texts::kGameName);
  title.SetOutlineWidth(14);
  GameObject& mascot = Box(menu, "Mascot", {0.5f, 0.5f}, {0, 330}, {440, 430});
  Image& mascotPicture = AddImage(mascot, colors::white, "");
  auto& dog = mascot.AddComponent<UnitMenu>();
  dog._currentSkin = &mascotPicture;
  dog._skins = SkinIcons(skins.listSkinCharacter);
  dog._gender = Gender::Male;
  dog.Author();
  Text& counter = Label(menu, "LevelCounter", "Level 1", {0.5f, 0.5f}, {0, 60}, {700, 120}, 84, colors::white);
  counter.SetOutlineWidth(7);

  Button& play = Localised(MakeButton(menu, "Play", "PLAY", {0.5f, 0.5f}, {0, -150}, {500, 210}, colors::green, 100),
                           texts::kPlay);
  play.gameObject().AddComponent<PlayButtonAnimation>();

  GameObject& group = Box(menu, "Buttons", {0.5f, 0}, {0, 560}, {1040, 170});
  const char* names[] = {"Shop", "Levels", "DailyBonus", "FreeCoins", "Leaderboard"};
  const char* captions[] = {"Shop", "Levels", "Daily", "Coins", "Top"};
  const int captionTexts[] = {texts::kShop, texts::kLevels, texts::kDaily, texts::kCoinsButton, texts::kTop};
  const Color plates[] = {colors::blue, colors::purple, colors::gold, colors::gold, colors::green};
  GameObject* badges[2] = {nullptr, nullptr};
  for (int i = 0; i < 5; ++i) {
    Button& b = Localised(MakeButton(group, names[i], captions[i], {0.5f, 0.5f},
                                     {-420.0f + 210.0f * static_cast<float>(i), 0}, {190, 160}, plates[i], 46),
                          captionTexts[i]);
    if (i == 2 || i == 3) badges[i - 2] = &Badge(b.gameObject(), "Badge", {-16, -16}, 56, colors::red, "!");
  }

  // The lucky wheel's button, beside the mascot, shown with the row.
  Localised(MakeButton(group, "LuckySpin", "Spin", {0.5f, 0.5f}, {400, 730}, {190, 160}, colors::purple, 46),
            texts::kSpin);

  Localised(MakeButton(menu, "Options", "Options", {0.5f, 0}, {-330, 330}, {300, 130}, colors::grey, 46),
            texts::kOptions);
  Localised(MakeButton(menu, "NoAds", "No ads", {0.5f, 0}, {0, 330}, {300, 130}, colors::red, 46), texts::kNoAds);
  Localised(MakeButton(menu, "Privacy", "Privacy", {0.5f, 0}, {330, 330}, {300, 130}, colors::blue, 46),
            texts::kPrivacy);
  const std::string version = Services::appInfo().version();
  Localised(Label(menu, "Version", "Version: " + version, {0.5f, 0}, {0, 215}, {800, 60}, 34, colors::white, false),
            texts::kVersion, version)
      .SetOutlineWidth(3);

  auto& component = menu.AddComponent<MainMenu>();
  menu.AddComponent<MoreAndNative>();  // the medium rectangle under the menu's buttons
  component._playButton = &play;
  component._levelCounter = &counter;
  component.btnGroup = &group;
  component.dailybonusNoti = badges[0];
  component.freeCoinNoti = badges[1];
  component.listSpriteBG = skins.listSpriteBG;
  component.menuBackdrop = &backdrop;
  component.unitMenu = &dog;
  return component;
}

}  // namespace woffin::screen_parts
