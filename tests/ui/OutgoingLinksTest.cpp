// The shipped game scene's outgoing links: the menu's privacy button, the fail panel's "More
// games", the rating popup's Rate and the options' support mail ask the platform's link opener
// for the addresses set in the account settings file.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/assets/AssetsDirectory.h"
#include "platform/headless/ScriptDriver.h"
#include "support/ShippedGame.h"
#include "platform/services/headless/HeadlessAppInfo.h"
#include "ui/CompleteLevelPanel.h"
#include "ui/OptionsPanel.h"
#include "ui/PopupRate.h"
#include "ui/UIHandler.h"

namespace woffin::testing {
namespace {

TEST(OutgoingLinks, EachLinkButtonOpensItsSettingsAddress) {
  std::string error;
  const auto content = LoadGameContent(AssetsDirectory(), error);
  ASSERT_TRUE(content) << error;
  ASSERT_NE(content->adsAccount.privacyPolicyLink, content->adsAccount.moreGamesLink);
  ASSERT_NE(content->adsAccount.storeLink, content->adsAccount.moreGamesLink);
  // The game on its first level, on the headless platform's facts.
  const HeadlessAppInfo facts;
  const std::string mail = OptionsPanel::SupportMailLink(
      content->adsAccount.supportMail, {facts.identifier(), facts.version(), 1, facts.deviceModel(), facts.deviceName()});
  struct Case {
    const char* name;
    std::string script;
    std::string link;
  };
  const Case cases[] = {
      {"the menu's privacy button",
       "wait 2\ntap GameScene/Screens/Overlay/Band/Menu\nwait 0.6\ntap GameScene/Screens/DailyBonus/Frame/Close\n"
       "tap GameScene/Screens/MainMenu/Privacy\n",
       content->adsAccount.privacyPolicyLink},
      {"the fail panel's More games", "wait 2\nlose\nwait 1\ntap GameScene/Screens/FailPanel/Frame/MoreGames\n",
       content->adsAccount.moreGamesLink},
      {"the rating popup's Rate", "wait 2\nrate\nwait 0.5\ntap GameScene/Screens/Rate/Frame/RateButton\n",
       content->adsAccount.storeLink},
      {"the options' Contact us",
       "wait 2\ntap GameScene/Screens/Overlay/Band/Options\nwait 0.6\ntap GameScene/Screens/Options/Frame/Mail\n", mail},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShippedGame game(*content);
    std::ostringstream out;
    ScriptDriver driver(game.host(), out);
    // "lose": the fail panel opens, as the sequence opens it a second after a loss.
    driver.RegisterVerb("lose", [](const std::vector<std::string>&, std::string&) {
      UIHandler::instance->OpenLoseLevelPanel();
      return true;
    });
    // "rate": the rating popup opens, as the complete panel opens it.
    driver.RegisterVerb("rate", [](const std::vector<std::string>&, std::string&) {
      PopupRate& rate = *UIHandler::instance->_completePanel->popupRate;
      rate.gameObject().SetActive(true);
      rate.Show();
      return true;
    });
    std::istringstream script(c.script);
    ASSERT_TRUE(driver.Run(script, "links.txt", error)) << error;
    EXPECT_EQ(game.world.services.appInfo.openedLinks(), std::vector<std::string>{c.link});
  }
}

}  // namespace
}  // namespace woffin::testing
