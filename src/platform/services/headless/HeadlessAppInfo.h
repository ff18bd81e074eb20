/*
 * Answers queries from public fields, so a value changed by a test shows up in the next call.
 * Actions have no outside effect: links are collected and quit requests counted.
 */
#pragma once
// Application and device facts that tests set, with the links opened and quits asked recorded.

#include <string>
#include <vector>

#include "platform/services/AppInfo.h"

namespace woffin {

class HeadlessAppInfo final : public AppInfo {
 public:
  std::string versionText = "1.0.0";
  std::string identifierText = "com.woffin.game";
  std::string model = "headless";
  std::string device = "headless";
  // Starts as reachable, so a test of offline behaviour must change it first.
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

  std::string version() const override { return versionText; }
  std::string identifier() const override { return identifierText; }
  std::string deviceModel() const override { return model; }
  std::string deviceName() const override { return device; }
  NetworkReachability internetReachability() const override { return reachability; }
  // The view is copied into a string, since its text may be gone after the call. No scheme check
  // is made, so links DesktopAppInfo would refuse are recorded too.
  void OpenLink(std::string_view url) override { openedLinks_.emplace_back(url); }
  void Quit() override { ++quitRequests_; }

  const std::vector<std::string>& openedLinks() const { return openedLinks_; }
  int quitRequests() const { return quitRequests_; }

 private:
  std::vector<std::string> openedLinks_;
  int quitRequests_ = 0;
};

}  // namespace woffin
