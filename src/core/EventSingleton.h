#pragma once
// A process-wide instance of T, made with T's parameterless constructor on first use and kept
// until the process ends.

#include <memory>

namespace woffin {

template <class T>
class EventSingleton {
 public:
  static T& Instance() {
    if (!s_Instance) s_Instance = std::make_unique<T>();
    return *s_Instance;
  }

 protected:
  EventSingleton() = default;

 private:
  static inline std::unique_ptr<T> s_Instance;
};

}  // namespace woffin
