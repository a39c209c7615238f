#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <numeric>
#include <utility>
#include <vector>

#include "state/util/random_numbers.h"

// Conveniences on lists that the standard library lacks.
namespace Brinehold::CollectionsExtensions {

template <class Range, class T>
bool Contains(const Range& range, const T& item) {
  return std::find(std::begin(range), std::end(range), item) != std::end(range);
}

// The position of the first match, or -1.
template <class Range, class Predicate>
int IndexOf(const Range& range, Predicate predicate) {
  const auto match = std::find_if(std::begin(range), std::end(range), predicate);
  return match == std::end(range) ? -1 : static_cast<int>(std::distance(std::begin(range), match));
}

// The matches, in their order.
template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate predicate) {
  std::vector<T> matches;
  std::copy_if(list.begin(), list.end(), std::back_inserter(matches), predicate);
  return matches;
}

// Steps round a list that is not empty; an item that is not in it leads to the first.
template <class T>
const T& GetNextItem(const std::vector<T>& list, const T& prevItem) {
  const auto item = std::find(list.begin(), list.end(), prevItem);
  return item == list.end() || item + 1 == list.end() ? list.front() : *(item + 1);
}

// Steps back round a list that is not empty; an item that is not in it leads to the last.
template <class T>
const T& GetPrevItem(const std::vector<T>& list, const T& nextItem) {
  const auto item = std::find(list.begin(), list.end(), nextItem);
  return item == list.end() || item == list.begin() ? list.back() : *(item - 1);
}

// Not std::shuffle, whose order differs between standard libraries and would break replays.
template <class T>
void Shuffle(std::vector<T>& list) {
  for (int count = static_cast<int>(list.size()); count > 1; --count) {
    std::swap(list[Randomizer::GetRandomNumber(0, count)], list[count - 1]);
  }
}

// At most that many different entries, in random order.
template <class T>
std::vector<T> GetRandomElements(std::vector<T> list, int elementsCount) {
  Shuffle(list);
  list.erase(list.begin() + std::clamp(elementsCount, 0, static_cast<int>(list.size())), list.end());
  return list;
}

template <class T>
T RemoveAndGetItem(std::vector<T>& list, int indexToRemove) {
  T item = std::move(list.at(indexToRemove));
  list.erase(list.begin() + indexToRemove);
  return item;
}

// Takes up to that many entries off the front.
template <class T>
std::vector<T> RemoveAndGetItems(std::vector<T>& list, int count) {
  const auto last = list.begin() + std::clamp(count, 0, static_cast<int>(list.size()));
  std::vector<T> items(std::make_move_iterator(list.begin()), std::make_move_iterator(last));
  list.erase(list.begin(), last);
  return items;
}

// Replaces the first entry that equals the item, if there is one.
template <class T>
void UpdateItem(std::vector<T>& list, const T& item, T newItem) {
  const auto match = std::find(list.begin(), list.end(), item);
  if (match != list.end()) *match = std::move(newItem);
}

// The sum up to and including that position.
inline int SumArrayValues(const std::vector<int>& values, int stopAtIndex) {
  const int count = std::clamp(stopAtIndex, -1, static_cast<int>(values.size()) - 1) + 1;
  return std::accumulate(values.begin(), values.begin() + count, 0);
}

}  // namespace Brinehold::CollectionsExtensions
