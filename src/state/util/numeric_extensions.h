#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/math.h"

namespace Engine {
class Object;
}

namespace Brinehold::NumericExtensions {

// The digits in groups of three with the separator between them.
std::string GroupDigits(int64_t number, char separator);

// "1 234 567", in every language; a fraction is rounded.
template <class Number>
std::string ConvertToThousandsFormat(Number number) {
  if constexpr (std::is_floating_point_v<Number>) {
    return GroupDigits(std::llround(number), ' ');
  } else {
    return GroupDigits(static_cast<int64_t>(number), ' ');
  }
}

// Whole kilometres, rounded up; "N/A" for a negative distance.
std::string ConvertToKilometers(double meters);

// 0.257 gives 25.
int ToPercent(float value);

// Clock texts such as "01:02". The first field holds the whole total, so it can pass 59.
std::string ConvertToTimeStringHMFormat(uint32_t seconds);
std::string ConvertToTimeStringMSFormat(uint32_t seconds);
std::string ConvertToTimeStringHMSFormat(uint32_t seconds);
std::string ConvertToTimeStringMSFormat(float seconds);
std::string ConvertToTimeStringMSMSFormat(float seconds);

// The rotation that looks along the vector; no rotation for the zero vector.
Engine::Quat ToQuaternionRotation(Engine::Vec3 eulerRotation);
// The level rotation that turns one object towards the other.
Engine::Quat FaceTarget(const Engine::Object& current, const Engine::Object& target);

}  // namespace Brinehold::NumericExtensions
