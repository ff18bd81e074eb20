#include "platform/scene/EngineTie.h"

#include <memory>

#include "platform/scene/Engine.h"

namespace woffin {

// Lives as long as the engine: its destructor, inside the engine's, clears the tie.
struct EngineTie::Link final : EngineExtension {
  EngineTie* tie = nullptr;
  ~Link() override {
    if (tie != nullptr) {
      tie->engine_ = nullptr;
      tie->link_ = nullptr;
    }
  }
};

void EngineTie::Tie(Engine& engine) {
  Cut();
  auto link = std::make_unique<Link>();
  link->tie = this;
  link_ = &engine.AddExtension(std::move(link));
  engine_ = &engine;
}

void EngineTie::Cut() {
  if (link_ != nullptr) link_->tie = nullptr;
  link_ = nullptr;
  engine_ = nullptr;
}

}  // namespace woffin
