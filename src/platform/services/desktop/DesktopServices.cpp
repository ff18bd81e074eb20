/*
 * Builds the file-backed services as members of one object and installs their addresses for as
 * long as that object lives. The set found at construction is put back at destruction, so nested
 * instances must go in reverse order of creation.
 */
#include "platform/services/desktop/DesktopServices.h"

#include "platform/log/Log.h"

namespace woffin {

DesktopServices::DesktopServices(const ServiceOptions& options)
    : analytics(options.dataDir),
      crashReporter(options.dataDir),
      remoteConfig(options.remoteConfigFile, options.offline),
      appInfo(options.version, options.identifier, options.offline),
      notifications(options.dataDir),
      previous_(Services::Current()) {
  // previous_ is captured in the initialiser list, before this call; captured later, it would hold
  // pointers to this object's own members.
  Services::Install({&analytics, &crashReporter, &remoteConfig, &loggedNativeBridge, &appInfo, &notifications});
}

DesktopServices::~DesktopServices() { Services::Restore(previous_); }

void DesktopServices::UseNativeBridge(NativeBridge& bridge) { Services::Install({.nativeBridge = &bridge}); }

std::unique_ptr<DesktopServices> StartServices(const ServiceOptions& options) {
  Log::Info("services: reports in " + options.dataDir.string() +
            (options.offline ? ", offline"
                             : options.remoteConfigFile ? ", remote config from " + options.remoteConfigFile->string()
                                                        : ", no remote config file"));
  return std::make_unique<DesktopServices>(options);
}

}  // namespace woffin
