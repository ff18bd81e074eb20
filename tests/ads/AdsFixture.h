#pragma once
// The ad manager on a headless engine with scripted advert SDKs: started, its mediation SDK
// reported initialised (so every callback is subscribed), the first loads asked for; the
// language manager in English gives its notice its words.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsHelper.h"
#include "ads/AdsManager.h"
#include "localisation/LanguageManager.h"
#include "platform/clock/DateTime.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "scenes/ui/Localised.h"
#include "support/AdsTestWorld.h"

namespace woffin::testing {

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    world.PassLevels(5);  // past the level threshold
    AdsAccount account{"test-key", "inter-unit", "reward-unit", "Test Platform"};
    {
      BuildScope scope(host().engine());
      ads = &GameObject::Create("AdsManager").AddComponent<AdsManager>();
      ads->SetAccount(account);
      CreateLanguageManager(ShippedLanguages());  // the notice's words
    }
    host().Step();  // Start
    world.mediation.initialized();
    world.mediation.ClearCalls();
    world.services.analytics.Clear();
  }
  ~AdsTest() override { world.host.reset(); }

  HeadlessHost& host() { return *world.host; }
  AdMediationSdk& sdk() { return world.mediation; }
  // Real time and game time advance together on the headless clock.
  void StepSeconds(double s) { host().StepSeconds(s); }

  // Asks for an interstitial; returns how often its continuation has run so far (shared).
  std::shared_ptr<int> RequestInterstitial(const std::string& position = "next_click") {
    auto runs = std::make_shared<int>(0);
    ads->ShowAdUnit([runs] { ++*runs; }, position, false);
    return runs;
  }
  void Displayed() { sdk().interstitial.displayed("inter-unit", HeadlessAdMediation::Info()); }
  int Shows() const { return world.mediation.Count("ShowInterstitial"); }
  std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& e : world.services.analytics.events()) names.push_back(e.name);
    return names;
  }
  // The ad_tracking results sent, in order, as "type name result".
  std::vector<std::string> AdTracking() const {
    std::vector<std::string> out;
    for (const auto& e : world.services.analytics.EventsNamed("ad_tracking")) {
      std::string line;
      for (std::size_t i = 0; i < 3 && i < e.parameters.size(); ++i) {
        const auto* text = std::get_if<std::string>(&e.parameters[i].value);
        line += (i ? " " : "") + (text ? *text : std::string("?"));
      }
      out.push_back(line);
    }
    return out;
  }


 public:
  AdsTestWorld world;
  AdsManager* ads = nullptr;
};

}  // namespace woffin::testing
