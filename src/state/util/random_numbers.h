#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/math.h"

// Every draw is seeded afresh from the device's entropy, so one draw tells nothing about the next.
namespace Brinehold::Randomizer {

// Both bounds can come out.
float GetRandomNumber(float min, float max);
float GetRandomNumber(std::pair<float, float> range);
int GetRandomNumber(std::pair<int, int> range);
// The upper bound never comes out, unless it equals the lower.
int GetRandomNumber(int min, int max);
// A single-precision draw, truncated: the upper bound hardly ever comes out.
int64_t GetRandomNumber(int64_t min, int64_t max);
// From min to max - 1, but never exceptValue.
int GetRandomNumberExcept(int min, int max, int exceptValue);

// True with that probability, from 0 to 1.
bool GetRandomDecision(float percentChance);
// A fair coin.
bool GetRandomDecision();

Engine::Quat GetRandomYRotation(float maxAngle = 360.0f);
// A point on a horizontal ring around the origin.
Engine::Vec3 GetRandomPositionInTorusShape(float minRadius, float maxRadius, Engine::Vec3 orgin);

}  // namespace Brinehold::Randomizer
