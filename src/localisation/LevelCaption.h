#pragma once
// The level captions that code builds from a text number at run time (the main menu's level
// counter, the in-game level label): on a change of language the scene's ChangeLanguageControl
// has them rebuilt through this contract, implemented by the screens above this folder.

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace woffin {

class ILevelCaption {
 public:
  // Rebuilds the caption in the current language.
  virtual void RefreshLevelCaption() = 0;

 protected:
  ~ILevelCaption() = default;
};

// A handle to a component that implements ILevelCaption: reads as missing once the component
// is destroyed, like Ref.
class LevelCaptionRef {
 public:
  LevelCaptionRef() = default;
  template <class T>
    requires std::is_base_of_v<Component, T> && std::is_base_of_v<ILevelCaption, T>
  LevelCaptionRef(T* component) : owner_(component), caption_(component) {}

  ILevelCaption* get() const { return owner_ ? caption_ : nullptr; }

 private:
  Ref<Component> owner_;
  ILevelCaption* caption_ = nullptr;
};

}  // namespace woffin
