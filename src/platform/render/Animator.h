#pragma once
// A state-machine animator reduced to what the game drives: named boolean parameters. The
// state machine behind them (which picture or pose each combination shows) is the controller's,
// identified by id for the back end.

#include <map>
#include <string>
#include <utility>

#include "platform/scene/Component.h"

namespace woffin {

class Animator : public Component {
 public:
  const std::string& controller() const { return controller_; }
  // A new controller starts from its defaults: every parameter false.
  void SetController(std::string id) {
    controller_ = std::move(id);
    bools_.clear();
  }

  void SetBool(const std::string& name, bool value) { bools_[name] = value; }
  // A parameter never set reads false.
  bool GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  const std::map<std::string, bool>& bools() const { return bools_; }

 private:
  std::string controller_;
  std::map<std::string, bool> bools_;
};

}  // namespace woffin
