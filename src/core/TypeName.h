#pragma once
// The unqualified name of a type ("AudioManager" for woffin::AudioManager), used to name the
// objects singletons create for themselves.

#include <string>
#include <typeinfo>

namespace woffin {

std::string UnqualifiedTypeName(const std::type_info& type);

template <class T>
std::string UnqualifiedTypeName() {
  return UnqualifiedTypeName(typeid(T));
}

}  // namespace woffin
