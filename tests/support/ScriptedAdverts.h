#pragma once
// The screens' adverts as a test scripts them: interstitials pass at once (their placements
// kept); a rewarded advert waits, its placement kept, until Grant() pays the last one asked for.
// Dropping `pendingReward` stands for an advert closed before its reward.

#include <functional>
#include <string>
#include <vector>

#include "ui/UiAdverts.h"

namespace woffin::testing {

struct ScriptedAdverts final : IUiAdverts {
  std::vector<std::string> interstitials;
  std::vector<std::string> rewarded;
  std::function<void()> pendingReward;
  void ShowAdUnit(std::function<void()> done, const std::string& placement) override {
    interstitials.push_back(placement);
    if (done) done();
  }
  void ShowRewardVideo(std::function<void()> done, const std::string& placement) override {
    rewarded.push_back(placement);
    pendingReward = std::move(done);
  }
  void Grant() {
    auto pay = std::move(pendingReward);
    pendingReward = nullptr;
    if (pay) pay();
  }
};

}  // namespace woffin::testing
