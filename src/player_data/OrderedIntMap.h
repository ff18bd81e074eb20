#pragma once
// A map from int to int that keeps its entries in insertion order: the order in which the level
// and skin tables are built, stored and read back. Setting an existing key changes its value in
// place; a new key goes to the end.

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace woffin {

class OrderedIntMap {
 public:
  using Entry = std::pair<int, int>;

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  bool Contains(int key) const { return index_.count(key) != 0; }
  std::optional<int> Find(int key) const;
  void Set(int key, int value);

  std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
  std::vector<Entry>::const_iterator end() const { return entries_.end(); }
  const std::vector<Entry>& entries() const { return entries_; }

  bool operator==(const OrderedIntMap& other) const { return entries_ == other.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<int, std::size_t> index_;
};

}  // namespace woffin
