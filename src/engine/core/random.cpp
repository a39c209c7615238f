/*
 * Implements the generator and keeps one in each world, seeded from eight bytes of the device's
 * entropy. The other draws all rest on NextBits, which advances the single 64-bit state, so the
 * same seed and the same order of calls repeat the same numbers.
 */
#include "engine/core/random.h"

#include <array>

#include "engine/scene/world.h"
#include "platform/device.h"

namespace Engine {
namespace {

struct WorldRandom : System {
  WorldRandom() {
    std::array<uint8_t, sizeof(uint64_t)> bytes{};
    CurrentDevice().Entropy.Fill(bytes);
    uint64_t seed = 0;
    for (const uint8_t byte : bytes) seed = seed << 8 | byte;
    Source.Seed(seed);
  }

  RandomSource Source;
};

}  // namespace

void RandomSource::Seed(uint64_t seed) {
  _state = 0;
  NextBits();
  _state += seed;
  NextBits();
}

uint32_t RandomSource::NextBits() {
  const uint64_t old = _state;
  _state = old * 6364136223846793005u + 1442695040888963407u;
  const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
  const auto turn = static_cast<uint32_t>(old >> 59);
  // Rotates right by `turn`. The mask makes the left shift 0 when `turn` is 0, where a shift by 32
  // would be undefined.
  return mixed >> turn | mixed << (-turn & 31);
}

float RandomSource::Value() {
  constexpr uint32_t Largest = (1u << 24) - 1;
  return static_cast<float>(NextBits() >> 8) / Largest;
}

float RandomSource::Range(float min, float max) {
  // The clamp catches rounding past a bound and accepts bounds in either order.
  return std::clamp(LerpUnclamped(min, max, Value()), std::min(min, max), std::max(min, max));
}

int32_t RandomSource::Range(int32_t min, int32_t max) {
  const int64_t span = int64_t{max} - min;
  // Scales 32 random bits to the span and keeps the whole part: for Range(0, 6), bits of
  // 0x80000000 give 3. The offset stays below the span, which excludes `max`.
  const auto offset = static_cast<int64_t>(NextBits() * static_cast<uint64_t>(std::abs(span)) >> 32);
  return static_cast<int32_t>(span < 0 ? min - offset : min + offset);
}

Vec2 RandomSource::InsideUnitCircle() {
  for (;;) {
    const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

Vec3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

RandomSource& Random() { return World::Get<WorldRandom>().Source; }

}  // namespace Engine
