// The simulated advert SDK of runs without an account.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessHost.h"
#include "platform/headless/ScriptDriver.h"
#include "platform/services/SimulatedAdMediation.h"
#include "platform/services/TestAdvertCard.h"
#include "platform/services/desktop/DesktopTestAdverts.h"
#include "platform/ui/WidgetFixture.h"

namespace woffin::testing {
namespace {

// Checks that the simulated advert SDK and ad network behave towards the game as a service that
// answers later. Each is attached to a headless host's engine, and stepping that host moves loads
// and shows along. This recorder turns the SDK's callbacks into words in their order of arrival,
// so a test can compare a whole sequence at once. An advert has to be loaded before it is shown,
// and while shown its card stands between the player's input and the game. The attachment ends
// with Detach or with the engine.
struct Seen {
  std::vector<std::string> events;
  void Listen(SimulatedAdMediation& sdk) {
    // The handlers hold this object's address, both as their key and to write to the list. Once
    // listening it must not be moved, and it must live as long as the SDK can still raise events.
    const void* key = this;
    sdk.interstitial.loaded += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("loaded"); });
    sdk.interstitial.loadFailed += Delegate<std::string, AdError>::Keyed(key, [this](std::string, AdError) { events.push_back("loadFailed"); });
    sdk.interstitial.displayed += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("displayed"); });
    sdk.interstitial.displayFailed += Delegate<std::string, AdError, AdInfo>::Keyed(key, [this](std::string, AdError, AdInfo) { events.push_back("displayFailed"); });
    sdk.interstitial.hidden += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("hidden"); });
    sdk.interstitial.revenuePaid += Delegate<std::string, std::optional<AdInfo>>::Keyed(key, [this](std::string, std::optional<AdInfo> info) {
      // A missing, zero or negative amount, or one of 0.01 and above, is recorded with a question
      // mark, so a plain "revenue" in an expected list also vouches for the amount.
      events.push_back(info && info->revenue > 0 && info->revenue < 0.01 ? "revenue" : "revenue?");
    });
    // Of the rewarded advert only the reward and the closing are recorded; its other events do not
    // appear in the lists.
    sdk.rewarded.rewardReceived += Delegate<std::string, AdReward, AdInfo>::Keyed(key, [this](std::string, AdReward, AdInfo) { events.push_back("reward"); });
    sdk.rewarded.hidden += Delegate<std::string, AdInfo>::Keyed(key, [this](std::string, AdInfo) { events.push_back("rewarded hidden"); });
  }
};

TEST(SimulatedAdverts, LoadsAnswerByTheirFillOnTheEnginesFramesNeverInsideTheCall) {
  struct Case {
    AdFill fill;
    // Lies 0.05 s after the moment the answer is due. The test looks 0.1 s earlier, just before
    // that moment, and again here, so an answer that is too early fails as well as one that is too
    // late.
    double answeredBy;
    std::vector<std::string> events;
    bool ready;
  };
  const Case cases[] = {
      {AdFill::Fill, SimulatedAdMediation::kLoadSeconds + 0.05, {"loaded"}, true},
      {AdFill::NoFill, SimulatedAdMediation::kLoadSeconds + 0.05, {"loadFailed"}, false},
      {AdFill::Slow, SimulatedAdMediation::kSlowLoadSeconds + 0.05, {"loaded"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fill));
    HeadlessHost host;
    SimulatedAdMediation sdk(c.fill);
    sdk.Attach(host.engine());
    Seen seen;
    seen.Listen(sdk);
    sdk.LoadInterstitial("unit");
    // Nothing may arrive inside the call: the caller could still be in the middle of its own work.
    EXPECT_TRUE(seen.events.empty());
    host.StepSeconds(c.answeredBy - 0.1);
    EXPECT_TRUE(seen.events.empty());
    host.StepSeconds(0.1);
    EXPECT_EQ(seen.events, c.events);
    EXPECT_EQ(sdk.IsInterstitialReady("unit"), c.ready);
  }
}

TEST(SimulatedAdverts, AShownAdvertIsDisplayedPaidAndHiddenAndARewardedOneGrantsFirst) {
  HeadlessHost host;
  SimulatedAdMediation sdk(AdFill::Fill);
  sdk.Attach(host.engine());
  Seen seen;
  seen.Listen(sdk);
  sdk.LoadInterstitial("i");
  sdk.LoadRewardedAd("r");
  // Long enough for both loads to be filled; their events are then cleared so that the lists below
  // hold the show alone.
  host.StepSeconds(0.5);
  seen.events.clear();
  sdk.ShowInterstitial("i");
  // Showing uses up the loaded advert at once, before it has ended, so another show needs another
  // load.
  EXPECT_FALSE(sdk.IsInterstitialReady("i"));
  host.StepSeconds(SimulatedAdMediation::kShowSeconds + 0.1);
  EXPECT_EQ(seen.events, (std::vector<std::string>{"displayed", "revenue", "hidden"}));
  seen.events.clear();
  sdk.ShowRewardedAd("r");
  host.StepSeconds(SimulatedAdMediation::kShowSeconds + 0.1);
  EXPECT_EQ(seen.events, (std::vector<std::string>{"reward", "rewarded hidden"}));
}

TEST(SimulatedAdverts, ShowingWithoutALoadedAdvertFailsToDisplay) {
  HeadlessHost host;
  SimulatedAdMediation sdk(AdFill::NoFill);
  sdk.Attach(host.engine());
  Seen seen;
  seen.Listen(sdk);
  // No load came before this, so the only event is the failure, and it has arrived after one
  // frame.
  sdk.ShowInterstitial("i");
  host.Step();
  EXPECT_EQ(seen.events, std::vector<std::string>{"displayFailed"});
}

TEST(SimulatedAdverts, AnEngineDestroyedFirstIsForgotten) {
  // Held by pointer so that both outlive the host in the block below and can be destroyed at a
  // chosen moment after it.
  auto sdk = std::make_unique<SimulatedAdMediation>(AdFill::Fill);
  auto network = std::make_unique<SimulatedAdNetwork>();
  {
    HeadlessHost host;
    sdk->Attach(host.engine());
    network->Attach(host.engine());
    // Left unanswered, so the engine goes away while a load is still under way.
    sdk->LoadInterstitial("i");
    EXPECT_TRUE(sdk->attached());
  }
  // Nobody called Detach; the end of the engine alone has cleared the attachment.
  EXPECT_FALSE(sdk->attached());
  // Neither may reach into the destroyed engine (the sanitizer build checks).
  sdk.reset();
  network.reset();
}

// What the game's code sees of the input: presses its pointer is given, and back-key presses.
struct GameInput : Component {
  int presses = 0;
  int backs = 0;
  void Update() override {
    // Read from the engine's input on each frame rather than through a button, so a tap that the
    // card kept from the button but not from the game would still be counted.
    const InputState& input = gameObject().engine().input();
    presses += input.pointerDown() ? 1 : 0;
    backs += input.backKeyDown() ? 1 : 0;
  }
};

// While an advert is shown its card takes every tap and the back key: neither the button beneath
// nor the game hears of them; once the advert has ended both do again. The headless card ends by
// itself, the window's by its close button (which the card lets through to itself).
TEST(SimulatedAdverts, AShownAdvertTakesEveryTapAndTheBackKeyUntilItEnds) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<SimulatedAdMediation>()> make;
    // Ends the advert in the way its card allows: by letting the time run out, or by a tap on the
    // close button.
    std::function<void(HeadlessHost&)> end;
  };
  const Case cases[] = {
      {"headless", [] { return std::make_unique<SimulatedAdMediation>(AdFill::Fill); },
       [](HeadlessHost& host) { host.StepSeconds(SimulatedAdMediation::kShowSeconds); }},
      {"window", [] { return std::make_unique<DesktopTestAdverts>(AdFill::Fill); },
       [](HeadlessHost& host) {
         GameObject* card = host.engine().FindRoot(test_advert::kCardName);
         // A failed assertion leaves only this function, not the test, which goes on and then also
         // fails on the count of closings.
         ASSERT_NE(card, nullptr);
         ASSERT_NE(card->Find("Close"), nullptr);
         EXPECT_TRUE(host.TapAt(*card->Find("Close")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    widget_test::UiScene ui;
    HeadlessHost& host = ui.host;
    int clicks = 0;
    Button& play = ui.MakeButton("Play", {540, 960}, {500, 300}, clicks);
    GameInput* game = nullptr;
    {
      BuildScope scope(host.engine());
      game = &GameObject::Create("Game").AddComponent<GameInput>();
    }
    auto sdk = c.make();
    sdk->Attach(host.engine());
    int hidden = 0;
    sdk->rewarded.hidden += Delegate<std::string, AdInfo>::Keyed(&hidden, [&hidden](std::string, AdInfo) { ++hidden; });
    sdk->LoadRewardedAd("r");
    host.StepSeconds(0.5);
    sdk->ShowRewardedAd("r");
    host.Step();
    // The card has to be up before the taps, or they would prove nothing about it.
    ASSERT_NE(host.engine().FindRoot(test_advert::kCardName), nullptr);

    // True does not mean that the button was hit: the tap is aimed at its place, the card takes
    // it, and the counts below stay 0.
    EXPECT_TRUE(host.TapAt(play.gameObject()));
    host.pointer().PressBack();
    host.Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(game->presses, 0);
    EXPECT_EQ(game->backs, 0);
    EXPECT_EQ(hidden, 0);

    c.end(host);
    // One more frame, after which the closing has been reported once and the card is gone from the
    // scene.
    host.Step();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(host.engine().FindRoot(test_advert::kCardName), nullptr);
    EXPECT_TRUE(host.TapAt(play.gameObject()));
    host.pointer().PressBack();
    host.Step();
    EXPECT_EQ(clicks, 1);
    // The count is over the whole case, so 1 also shows that the tap on the close button did not
    // reach the game.
    EXPECT_EQ(game->presses, 1);
    EXPECT_EQ(game->backs, 1);
    // Detached while the engine is still alive. The counter that the handler writes to is declared
    // after the SDK and so goes out of scope before it.
    sdk->Detach();
  }
}

// The ad network's app-state notifier reports the engine's pauses, here a script's focus lines
// (the window's focus and suspend pause the engine the same way): losing focus is the
// background, regaining it the foreground. Detached, it hears nothing more.
TEST(SimulatedAdverts, TheAdNetworkReportsTheEnginesPausesAsTheAppsState) {
  HeadlessHost host;
  SimulatedAdNetwork network;
  network.Attach(host.engine());
  std::vector<AppState> heard;
  network.appStateChanged += Delegate<AppState>::Keyed(&heard, [&heard](AppState state) { heard.push_back(state); });
  std::ostringstream out;
  ScriptDriver driver(host, out);
  std::string error;
  ASSERT_TRUE(driver.RunLine("focus lost", error)) << error;
  // One pause gives one report; the list would show a repeated one.
  EXPECT_EQ(heard, std::vector<AppState>{AppState::Background});
  ASSERT_TRUE(driver.RunLine("focus gained", error)) << error;
  EXPECT_EQ(heard, (std::vector<AppState>{AppState::Background, AppState::Foreground}));
  // Focus was regained just before, so the next loss is a real change that an attached network
  // would report; the list must stay at two entries.
  network.Detach();
  ASSERT_TRUE(driver.RunLine("focus lost", error)) << error;
  EXPECT_EQ(heard.size(), 2u);
}

TEST(SimulatedAdverts, TheCommandLineNamesOfTheFills) {
  struct Case {
    const char* text;
    bool known;
    AdFill fill;
  };
  // Names must match exactly: a capital letter or an empty text is refused.
  for (const Case c : {Case{"fill", true, AdFill::Fill}, Case{"no-fill", true, AdFill::NoFill},
                       Case{"slow", true, AdFill::Slow}, Case{"Fill", false, AdFill::Fill}, Case{"", false, AdFill::Fill}}) {
    SCOPED_TRACE(c.text);
    // Starts as Fill, so the rows for no-fill and slow show that the parsed value is really
    // written.
    AdFill fill = AdFill::Fill;
    EXPECT_EQ(ParseAdFill(c.text, fill), c.known);
    // For a refused name only the return value is checked, so what is left in the variable is not
    // promised.
    if (c.known) {
      EXPECT_EQ(fill, c.fill);
    }
  }
}

}  // namespace
}  // namespace woffin::testing
