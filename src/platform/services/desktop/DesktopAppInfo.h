#pragma once
// The desktop's application facts. Links open through the desktop's opener (xdg-open) started
// with an argument vector, never through a shell, and only for the schemes the game links to.
// Quitting asks whoever runs the frame loop to stop.

#include <functional>
#include <string>

#include "platform/services/AppInfo.h"

namespace woffin {

class DesktopAppInfo final : public AppInfo {
 public:
  DesktopAppInfo(std::string version, std::string identifier, bool offline);

  std::string version() const override { return version_; }
  std::string identifier() const override { return identifier_; }
  std::string deviceModel() const override;
  std::string deviceName() const override;
  NetworkReachability internetReachability() const override;
  void OpenLink(std::string_view url) override;
  void Quit() override;

  void SetQuitHandler(std::function<void()> handler) { quit_ = std::move(handler); }
  // http, https and mailto links without control characters or spaces.
  static bool IsOpenableLink(std::string_view url);

 private:
  std::string version_;
  std::string identifier_;
  bool offline_;
  std::function<void()> quit_;
};

}  // namespace woffin
