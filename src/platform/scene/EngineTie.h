#pragma once
// The engine that something outside the scene works with (an advert SDK that steps on its frames
// or hears its pauses), for as long as both live. The owner unhooks itself from the engine and
// then cuts the tie; when the engine goes first, the tie forgets it, so that the owner never
// reaches into a destroyed engine.

namespace woffin {

class Engine;

class EngineTie {
 public:
  EngineTie() = default;
  ~EngineTie() { Cut(); }
  EngineTie(const EngineTie&) = delete;
  EngineTie& operator=(const EngineTie&) = delete;

  // Ties to `engine`, cutting the previous tie first.
  void Tie(Engine& engine);
  // Forgets the engine (touches nothing else of it).
  void Cut();
  // The tied engine while it lives, else null.
  Engine* engine() const { return engine_; }

 private:
  struct Link;
  Link* link_ = nullptr;  // owned by the engine
  Engine* engine_ = nullptr;
};

}  // namespace woffin
