/*
 * Demangles a type's name through the C++ ABI and cuts it down to the bare identifier, falling
 * back to the raw name when demangling fails.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace woffin {

std::string UnqualifiedTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                 std::free);
  std::string name = status == 0 && readable ? readable.get() : type.name();
  // Drop template arguments, then every enclosing namespace or class.
  if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
  // Arguments went first, so woffin::A<woffin::B> becomes woffin::A and then A, not B>.
  if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  return name;
}

}  // namespace woffin
