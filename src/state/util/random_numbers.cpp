/*
 * Draws numbers, decisions, rotations and positions from the engine's generator, which
 * InitRandomSeed reseeds before each draw. The number overloads end in the float or the int call
 * to Range, so the argument types decide whether the upper bound can come out. The other functions
 * are built on those overloads.
 */
#include "state/util/random_numbers.h"

#include <array>

#include "engine/core/random.h"
#include "platform/device.h"

namespace Brinehold::Randomizer {
namespace {

// The engine's generator, freshly seeded.
Engine::RandomSource& InitRandomSeed() {
  std::array<uint8_t, sizeof(uint64_t)> bytes{};
  Engine::CurrentDevice().Entropy.Fill(bytes);
  uint64_t seed = 0;
  // The first byte ends up highest: 0x01 followed by 0x02 gives 0x0102.
  for (const uint8_t byte : bytes) seed = seed << 8 | byte;
  Engine::Random().Seed(seed);
  return Engine::Random();
}

}  // namespace

float GetRandomNumber(float min, float max) { return InitRandomSeed().Range(min, max); }

float GetRandomNumber(std::pair<float, float> range) { return GetRandomNumber(range.first, range.second); }

// Adds one because the int overload leaves out its upper bound: {1, 3} draws 1, 2 or 3.
int GetRandomNumber(std::pair<int, int> range) { return GetRandomNumber(range.first, range.second + 1); }

int GetRandomNumber(int min, int max) { return InitRandomSeed().Range(min, max); }

int64_t GetRandomNumber(int64_t min, int64_t max) {
  return static_cast<int64_t>(GetRandomNumber(static_cast<float>(min), static_cast<float>(max)));
}

int GetRandomNumberExcept(int min, int max, int exceptValue) {
  // Draws from one value fewer and lets the last stand in for the excluded one: for 0, 4 and 1 the
  // draw is 0 to 2, and a 1 becomes 3.
  const int number = GetRandomNumber(min, max - 1);
  return number == exceptValue ? max - 1 : number;
}

bool GetRandomDecision(float percentChance) { return percentChance >= GetRandomNumber(0.0f, 1.0f); }

bool GetRandomDecision() { return GetRandomNumber(0, 2) == 0; }

Engine::Quat GetRandomYRotation(float maxAngle) {
  return Engine::AngleAxis(GetRandomNumber(0.0f, maxAngle), Engine::Axis::Up);
}

Engine::Vec3 GetRandomPositionInTorusShape(float minRadius, float maxRadius, Engine::Vec3 orgin) {
  const Engine::Quat heading = Engine::AngleAxis(GetRandomNumber(1.0f, 360.0f), Engine::Axis::Up);
  return orgin + Engine::Normalized(heading * Engine::Axis::Forward) * GetRandomNumber(minRadius, maxRadius);
}

}  // namespace Brinehold::Randomizer
