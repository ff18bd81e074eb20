/*
 * Hands game code an object for each platform service, whether or not a back end has installed
 * one. Each accessor looks in one process-wide registry and returns the installed pointer's
 * target, or, where the slot is null, a do-nothing object stored in that same registry. Install
 * merges a set into the slots, Current copies them out and Restore overwrites them all, so a
 * caller can swap services for a while by saving Current first and handing it back to Restore
 * afterwards.
 */
#include "platform/services/Services.h"

namespace woffin {

std::string BuildVersion() { return WOFFIN_VERSION; }

namespace {

class SilentAnalytics final : public AnalyticsService {
 public:
  void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}
  void LogEvent(std::string_view) override {}
  void SetUserProperty(std::string_view, std::string_view) override {}
};

class SilentCrashReporter final : public CrashReporter {
 public:
  void RecordException(const std::exception&) override {}
  void Log(std::string_view) override {}
};

// Reports its dependencies as unavailable, so the game keeps its built-in defaults.
class UnavailableRemoteConfig final : public RemoteConfigValueStore {
 public:
  void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
    PostToMainThread([done = std::move(done)] { done(DependencyStatus::UnavailableOther); });
  }
  void SetDefaultsAsync(RemoteConfigDefaults defaults, std::function<void()> done) override {
    // Stored before the completion is posted, so the defaults are already in place when `done`
    // runs.
    StoreDefaults(defaults);
    PostToMainThread(std::move(done));
  }
  void FetchAsync(std::chrono::seconds, std::function<void(TaskOutcome)> done) override {
    PostToMainThread([done = std::move(done)] { done(TaskOutcome::Faulted); });
  }
  void ActivateAsync(std::function<void(bool)> done) override {
    // A fetch here always ends as Faulted, so there are never fetched values to activate and the
    // answer is false.
    PostToMainThread([done = std::move(done)] { done(false); });
  }
  RemoteConfigInfo info() const override {
    RemoteConfigInfo info;
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.lastFetchFailureReason = FetchFailureReason::Error;
    return info;
  }
};

class SilentNativeBridge final : public NativeBridge {
 public:
  void Vibrate(std::int64_t) override {}
  void CancelVibration() override {}
  void ShowToast(std::string_view) override {}
};

class OfflineAppInfo final : public AppInfo {
 public:
  std::string version() const override { return BuildVersion(); }
  std::string identifier() const override { return "woffin"; }
  std::string deviceModel() const override { return "unknown"; }
  std::string deviceName() const override { return "unknown"; }
  NetworkReachability internetReachability() const override { return NetworkReachability::NotReachable; }
  void OpenLink(std::string_view) override {}
  void Quit() override {}
};

// A device without notifications: nothing is ever scheduled.
class UnavailableNotifications final : public LocalNotificationService {
 public:
  void RegisterNotificationChannel(const NotificationChannel&) override {}
  // Every notification gets the same id, 0; the status query below ignores its id and answers
  // Unavailable for all of them.
  int SendNotification(const LocalNotification&, const std::string&) override { return 0; }
  NotificationStatus CheckScheduledNotificationStatus(int) const override { return NotificationStatus::Unavailable; }
  void CancelAllNotifications() override {}
};

template <class T>
T* Pick(T* installed, T* fallback) {
  return installed != nullptr ? installed : fallback;
}

struct Registry {
  SilentAnalytics silentAnalytics;
  SilentCrashReporter silentCrashReporter;
  UnavailableRemoteConfig unavailableRemoteConfig;
  SilentNativeBridge silentNativeBridge;
  OfflineAppInfo offlineAppInfo;
  UnavailableNotifications unavailableNotifications;
  ServiceSet installed;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

// The slot is read again on every call. A reference kept across Install or Restore goes on naming
// the earlier service, so fetch it anew after a swap.
AnalyticsService& Services::analytics() {
  return *Pick<AnalyticsService>(registry().installed.analytics, &registry().silentAnalytics);
}
CrashReporter& Services::crashReporter() {
  return *Pick<CrashReporter>(registry().installed.crashReporter, &registry().silentCrashReporter);
}
RemoteConfigService& Services::remoteConfig() {
  return *Pick<RemoteConfigService>(registry().installed.remoteConfig, &registry().unavailableRemoteConfig);
}
NativeBridge& Services::nativeBridge() {
  return *Pick<NativeBridge>(registry().installed.nativeBridge, &registry().silentNativeBridge);
}
AppInfo& Services::appInfo() { return *Pick<AppInfo>(registry().installed.appInfo, &registry().offlineAppInfo); }
LocalNotificationService& Services::notifications() {
  return *Pick<LocalNotificationService>(registry().installed.notifications, &registry().unavailableNotifications);
}

ServiceSet Services::Current() { return registry().installed; }

void Services::Install(const ServiceSet& set) {
  ServiceSet& installed = registry().installed;
  // The slots differ in pointer type, hence the generic lambda; `slot` is taken by reference so
  // that the assignment reaches the registry. Null is skipped, which means Install can replace a
  // service but cannot clear one.
  auto put = [](auto*& slot, auto* incoming) {
    if (incoming != nullptr) slot = incoming;
  };
  put(installed.analytics, set.analytics);
  put(installed.crashReporter, set.crashReporter);
  put(installed.remoteConfig, set.remoteConfig);
  put(installed.nativeBridge, set.nativeBridge);
  put(installed.appInfo, set.appInfo);
  put(installed.notifications, set.notifications);
}

// Copies nulls too, unlike Install. With only analytics A installed, saving Current, installing
// analytics B and crash reporter C, then restoring gives A and the silent crash reporter again.
// Nested swaps must be undone in reverse order, as each restore overwrites every slot.
void Services::Restore(const ServiceSet& set) { registry().installed = set; }

}  // namespace woffin
