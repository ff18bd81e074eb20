#pragma once
// Facts about the running application and the device, and the calls that leave the game:
// opening an external link and quitting.

#include <string>
#include <string_view>

namespace woffin {

// The game's version, as the build names it (the project's version in CMakeLists.txt).
std::string BuildVersion();

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class AppInfo {
 public:
  virtual ~AppInfo() = default;
  virtual std::string version() const = 0;
  virtual std::string identifier() const = 0;
  virtual std::string deviceModel() const = 0;
  virtual std::string deviceName() const = 0;
  virtual NetworkReachability internetReachability() const = 0;
  // Opens a link in the platform's handler for it (browser, store, mail).
  virtual void OpenLink(std::string_view url) = 0;
  virtual void Quit() = 0;
};

}  // namespace woffin
