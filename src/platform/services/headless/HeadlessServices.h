#pragma once
// One of each headless service, installed for as long as this lives (the previous services come
// back after). Tests hold one and read what the game sent.

#include "platform/services/Services.h"
#include "platform/services/headless/HeadlessAnalytics.h"
#include "platform/services/headless/HeadlessAppInfo.h"
#include "platform/services/headless/HeadlessCrashReporter.h"
#include "platform/services/headless/HeadlessNativeBridge.h"
#include "platform/services/headless/HeadlessNotifications.h"
#include "platform/services/headless/HeadlessRemoteConfig.h"

namespace woffin {

class HeadlessServices {
 public:
  HeadlessAnalytics analytics;
  HeadlessCrashReporter crashReporter;
  HeadlessRemoteConfig remoteConfig;
  HeadlessNativeBridge nativeBridge;
  HeadlessAppInfo appInfo;
  HeadlessNotifications notifications;

  HeadlessServices()
      : scope_(ServiceSet{&analytics, &crashReporter, &remoteConfig, &nativeBridge, &appInfo, &notifications}) {}

 private:
  ScopedServices scope_;
};

}  // namespace woffin
