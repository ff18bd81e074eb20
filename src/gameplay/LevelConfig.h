#pragma once
// The level catalogue as the sequence plays it: the normal level templates and the bonus level
// templates, each in play order. The scene builder fills it from the catalogue file.
//
// `Initialize` and `ClearListLV` are authoring operations, never used in play: Initialize lays out
// the combined sequence (a bonus level at every tenth entry while normal levels last) for the
// level tools to list.

#include <map>
#include <vector>

#include "platform/scene/Template.h"

namespace woffin {

class LevelConfig {
 public:
  // The normal levels, in play order.
  std::vector<Template> _levels;
  // The bonus levels, in order.
  std::vector<Template> _levelsBonus;
  // The combined sequence built by Initialize.
  std::vector<Template> _levelstest;
  // Position in the combined sequence -> template, built by Initialize.
  std::map<int, Template> _allLevels;

  // Empties `_allLevels` and `_levelstest`, then inserts bonus level k at position
  // min(length so far, 10k + 9) of a copy of `_levels` and keeps the result in both. With no bonus
  // level both stay empty.
  void Initialize();
  // Empties `_levels`.
  void ClearListLV();
};

}  // namespace woffin
