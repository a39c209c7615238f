#pragma once

#include <cstdint>

namespace Engine {

// A number that no other object of the process had, counted up in the order in which they are made: unlike an
// address, it stays the same from one build or run to the next, so that an order that it decides does too.
inline uint64_t NextSerial() {
  static uint64_t last = 0;
  return ++last;
}

}  // namespace Engine
