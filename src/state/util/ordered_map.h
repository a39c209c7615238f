/*
 * Stores its pairs in one vector and answers key queries through a single linear search, IndexOf,
 * which yields the vector's size for an unknown key, so that a miss turns into end(). find builds
 * on that search, TryGet and emplace on find, at on TryGet and operator[] on emplace. Keys are
 * compared with == alone and need neither an order nor a hash. As the entries live in a vector,
 * adding or erasing one can invalidate iterators, pointers and references obtained earlier.
 */
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brinehold {

// A small map that keeps its entries in the order they were added. It reads like std::map, but a
// look-up walks the entries, and adding or erasing one moves the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // Goes through emplace, so the first of two entries with the same key wins: {{a, 1}, {a, 2}}
  // holds a with 1.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries) emplace(entry.first, entry.second);
  }

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

  iterator find(const Key& key) { return begin() + IndexOf(key); }
  const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
  bool contains(const Key& key) const { return find(key) != end(); }

  // The value under the key, or null.
  Value* TryGet(const Key& key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }
  const Value* TryGet(const Key& key) const {
    const auto entry = find(key);
    return entry == end() ? nullptr : &entry->second;
  }

  Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
  const Value& at(const Key& key) const {
    if (const Value* value = TryGet(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }

  // An absent key is added with Value(), so even a read through this operator can grow the map.
  Value& operator[](const Key& key) { return emplace(key).first->second; }

  // Adds an entry unless the key is already there.
  template <class... Args>
  std::pair<iterator, bool> emplace(const Key& key, Args&&... args) {
    // For a known key the arguments go unused and the stored value stays as it was.
    if (const auto entry = find(key); entry != end()) return {entry, false};
    _entries.emplace_back(key, Value(std::forward<Args>(args)...));
    return {end() - 1, true};
  }

  iterator erase(const_iterator entry) { return _entries.erase(entry); }
  bool erase(const Key& key) {
    const auto entry = find(key);
    if (entry == end()) return false;
    _entries.erase(entry);
    return true;
  }
  void clear() { _entries.clear(); }

  // Order counts: the same entries added in a different order compare unequal.
  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  std::ptrdiff_t IndexOf(const Key& key) const {
    size_t index = 0;
    while (index < _entries.size() && !(_entries[index].first == key)) ++index;
    return static_cast<std::ptrdiff_t>(index);
  }

  std::vector<value_type> _entries;
};

}  // namespace Brinehold
