/*
 * Pairs a vector of entries with a hash index from key to position, so positions must not shift.
 */
#include "player_data/OrderedIntMap.h"

namespace woffin {

std::optional<int> OrderedIntMap::Find(int key) const {
  const auto found = index_.find(key);
  if (found == index_.end()) return std::nullopt;
  return entries_[found->second].second;
}

void OrderedIntMap::Set(int key, int value) {
  // entries_.size() is the position the appended entry will take.
  const auto [found, inserted] = index_.try_emplace(key, entries_.size());
  if (inserted)
    entries_.emplace_back(key, value);
  else
    entries_[found->second].second = value;
}

}  // namespace woffin
