#pragma once
// Where game code finds the platform services. Until a back end installs its own, each service
// is a silent stand-in: events go nowhere, the remote configuration reports itself unavailable,
// vibration does nothing, the device reports no network, notifications are never scheduled.
// Installed services are not owned.

#include "platform/services/AnalyticsService.h"
#include "platform/services/AppInfo.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/RemoteConfigService.h"

namespace woffin {

// A set of services to install; null members leave that service as it is.
struct ServiceSet {
  AnalyticsService* analytics = nullptr;
  CrashReporter* crashReporter = nullptr;
  RemoteConfigService* remoteConfig = nullptr;
  NativeBridge* nativeBridge = nullptr;
  AppInfo* appInfo = nullptr;
  LocalNotificationService* notifications = nullptr;
};

class Services {
 public:
  static AnalyticsService& analytics();
  static CrashReporter& crashReporter();
  static RemoteConfigService& remoteConfig();
  static NativeBridge& nativeBridge();
  static AppInfo& appInfo();
  static LocalNotificationService& notifications();

  // Installs the non-null members of `set`; the other services stay as they are.
  static void Install(const ServiceSet& set);
  // Puts back exactly the given set, stand-ins where it holds null.
  static void Restore(const ServiceSet& set);
  static ServiceSet Current();
};

// Installs a set of services for as long as it lives, then puts the previous ones back.
class ScopedServices {
 public:
  explicit ScopedServices(const ServiceSet& set) : previous_(Services::Current()) { Services::Install(set); }
  ~ScopedServices() { Services::Restore(previous_); }
  ScopedServices(const ScopedServices&) = delete;
  ScopedServices& operator=(const ScopedServices&) = delete;

 private:
  ServiceSet previous_;
};

}  // namespace woffin
