#pragma once
// The skin catalogue that the level and screen builders take the looks from. The game reads and
// checks the shipped file at start and installs it (scenes/GameCatalogue.h), refusing to start
// when it is bad; a program that starts no game (the level tools, tests, benchmarks) gets the
// shipped file read on first use.
//
// Trap: when that first-use read finds the shipped file unusable it logs the file and the
// problems as an error and ends the program with status 1, as the game would refuse to start on
// it; the game itself never gets there, having checked the file at start.

#include <optional>

#include "skins/SkinConfig.h"

namespace woffin {

const SkinConfig& CurrentSkinConfig();
// Replaces the catalogue; references from CurrentSkinConfig() taken before are left dangling.
void InstallSkinConfig(SkinConfig config);

// Installs a catalogue for the scope's life and restores the one before (tests, fixtures).
class ScopedSkinConfig {
 public:
  explicit ScopedSkinConfig(SkinConfig config);
  ~ScopedSkinConfig();
  ScopedSkinConfig(const ScopedSkinConfig&) = delete;
  ScopedSkinConfig& operator=(const ScopedSkinConfig&) = delete;

 private:
  std::optional<SkinConfig> previous_;
};

}  // namespace woffin
