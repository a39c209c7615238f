/*
 * Picks a random element from a range, or a random value from a map, optionally leaving out listed
 * elements or keys. The filtering versions collect the candidates first and hand them to the plain
 * GetRandomElement, which makes the one draw. Results are returned by value.
 */
#pragma once

#include <iterator>
#include <type_traits>
#include <vector>

#include "state/util/collections_extensions.h"
#include "state/util/random_numbers.h"

// Random picks from collections. With nothing to pick from, each gives its type's default value.
namespace Brinehold::Randomizer {

template <class Range>
using ElementOf = std::remove_cvref_t<decltype(*std::begin(std::declval<const Range&>()))>;

template <class Range>
ElementOf<Range> GetRandomElement(const Range& range) {
  const int count = static_cast<int>(std::size(range));
  // Must come before the draw, since an empty range has no element to dereference.
  if (count == 0) return {};
  return *std::next(std::begin(range), GetRandomNumber(0, count));
}

template <class Range>
ElementOf<Range> GetRandomElement(const Range& range, const std::vector<ElementOf<Range>>& exceptions) {
  std::vector<ElementOf<Range>> candidates;
  // An element that occurs twice in the range becomes a candidate twice, which doubles its chance.
  for (const auto& element : range) {
    if (!CollectionsExtensions::Contains(exceptions, element)) candidates.push_back(element);
  }
  return GetRandomElement(candidates);
}

template <class Map>
typename Map::mapped_type GetRandomValue(const Map& map,
                                         const std::vector<typename Map::key_type>& exceptions = {}) {
  // Pointers spare a copy of each value; they stay valid because the map is not changed here.
  std::vector<const typename Map::mapped_type*> candidates;
  for (const auto& [key, value] : map) {
    if (!CollectionsExtensions::Contains(exceptions, key)) candidates.push_back(&value);
  }
  // Without this, the pick from an empty list would be a null pointer, dereferenced below.
  if (candidates.empty()) return {};
  return *GetRandomElement(candidates);
}

}  // namespace Brinehold::Randomizer
