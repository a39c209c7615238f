#pragma once

#include <utility>
#include <vector>

#include "engine/core/random.h"

// The standard shuffle differs from library to library, so a seed would not replay it.
namespace Hexmarch {

template <typename T>
void Shuffle(std::vector<T>& items, Engine::RandomSource& random) {
  for (auto count = static_cast<int32_t>(items.size()); count > 1; --count) {
    std::swap(items[count - 1], items[random.Range(0, count)]);
  }
}

// There must be an item.
template <typename T>
T PickOne(const std::vector<T>& items, Engine::RandomSource& random) {
  return items[random.Range(0, static_cast<int32_t>(items.size()))];
}

}  // namespace Hexmarch
