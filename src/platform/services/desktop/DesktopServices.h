#pragma once
// The desktop's services, file-backed and free of SDL: analytics and crash reports as JSON lines
// in the data directory, the remote configuration read from a local file, vibration logged
// (the SDL back end hands in its haptics instead), the application facts, and the local
// notifications' schedule as a file in the data directory. Used by the
// windowed game and by `woffin --headless` alike.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Services.h"
#include "platform/services/desktop/DesktopAppInfo.h"
#include "platform/services/desktop/FileNotifications.h"
#include "platform/services/desktop/FileRemoteConfig.h"
#include "platform/services/desktop/JsonlAnalytics.h"
#include "platform/services/desktop/JsonlCrashReporter.h"
#include "platform/services/desktop/LoggedNativeBridge.h"

namespace woffin {

struct ServiceOptions {
  std::filesystem::path dataDir;                         // where analytics.jsonl and crash.jsonl go
  std::optional<std::filesystem::path> remoteConfigFile; // --remote-config FILE
  bool offline = false;                                  // --offline: no fetch, no network
  std::string version = BuildVersion();
  std::string identifier = "com.woffin.game";
};

// Owns the services and keeps them installed for as long as it lives.
class DesktopServices {
 public:
  explicit DesktopServices(const ServiceOptions& options);
  ~DesktopServices();
  DesktopServices(const DesktopServices&) = delete;
  DesktopServices& operator=(const DesktopServices&) = delete;

  // Replaces the logged vibration with a real one (the bridge must outlive this object or be
  // replaced again before it goes).
  void UseNativeBridge(NativeBridge& bridge);

  JsonlAnalytics analytics;
  JsonlCrashReporter crashReporter;
  FileRemoteConfig remoteConfig;
  LoggedNativeBridge loggedNativeBridge;
  DesktopAppInfo appInfo;
  FileNotifications notifications;

 private:
  ServiceSet previous_;
};

// Creates the desktop services for a data directory and installs them; keep the result alive for
// the whole run.
std::unique_ptr<DesktopServices> StartServices(const ServiceOptions& options);

}  // namespace woffin
