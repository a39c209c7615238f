#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Engine {

// A PCG generator. Unlike the standard distributions it gives the same numbers on every platform.
class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0) { Seed(seed); }

  void Seed(uint64_t seed);
  uint32_t NextBits();
  // From 0 to 1, both included.
  float Value();
  // Both bounds included.
  float Range(float min, float max);
  // `max` excluded; `min` when the two are equal.
  int32_t Range(int32_t min, int32_t max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  uint64_t _state = 0;
};

// The world's own generator, first seeded from the device: Random().Range(0, 6).
RandomSource& Random();

}  // namespace Engine
