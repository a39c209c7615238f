/*
 * Turns distances, fractions and durations into text for display, and directions into rotations.
 * The time formats build on each other: the float versions limit their input and hand it to the
 * whole-second ones.
 */
#include "state/util/numeric_extensions.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/object.h"

namespace Brinehold::NumericExtensions {
namespace {

constexpr uint32_t SecondsPerMinute = 60;
constexpr uint32_t SecondsPerHour = 3600;
constexpr int64_t MillisecondsPerSecond = 1000;
constexpr double MetersPerKilometer = 1000;

}  // namespace

std::string GroupDigits(int64_t number, char separator) {
  constexpr int GroupSize = 3;
  std::string text = std::to_string(number);
  const int firstDigit = number < 0 ? 1 : 0;
  // Works from the right, so an insertion doesn't move the gaps still to come. 1234567 gets
  // separators at 4 and then 1, giving "1,234,567". A minus sign is not a digit, so -123456
  // becomes "-123,456".
  for (int gap = static_cast<int>(text.size()) - GroupSize; gap > firstDigit; gap -= GroupSize)
    text.insert(gap, 1, separator);
  return text;
}

std::string ConvertToKilometers(double meters) {
  // Written as a negation so that NaN is caught along with negative distances.
  if (!(meters >= 0)) return "N/A";
  // Rounds up: 1 metre is "1", 1001 metres are "2" and 0 stays "0".
  return GroupDigits(std::llround(std::ceil(meters / MetersPerKilometer)), ',');
}

// Cuts off the fraction, so 0.999 is 99.
int ToPercent(float value) { return static_cast<int>(value * 100.0f); }

std::string ConvertToTimeStringHMFormat(uint32_t seconds) {
  // Hours don't wrap at a day: 90000 seconds are "25:00".
  return fmt::format("{:02}:{:02}", seconds / SecondsPerHour, seconds % SecondsPerHour / SecondsPerMinute);
}

std::string ConvertToTimeStringMSFormat(uint32_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

std::string ConvertToTimeStringHMSFormat(uint32_t seconds) {
  return fmt::format("{}:{:02}", ConvertToTimeStringHMFormat(seconds), seconds % SecondsPerMinute);
}

std::string ConvertToTimeStringMSFormat(float seconds) {
  constexpr float Longest = 4e9f;
  // Converting a float outside the range of uint32_t is undefined, so it is limited first. The
  // bound lies a little below the largest uint32_t.
  return ConvertToTimeStringMSFormat(static_cast<uint32_t>(std::clamp(seconds, 0.0f, Longest)));
}

std::string ConvertToTimeStringMSMSFormat(float seconds) {
  const auto milliseconds = static_cast<int64_t>(std::max(seconds, 0.0f) * MillisecondsPerSecond);
  // 75.5 seconds give "01:15:500".
  return fmt::format("{}:{:03}", ConvertToTimeStringMSFormat(seconds), milliseconds % MillisecondsPerSecond);
}

Engine::Quat ToQuaternionRotation(Engine::Vec3 eulerRotation) { return Engine::LookRotation(eulerRotation); }

Engine::Quat FaceTarget(const Engine::Object& current, const Engine::Object& target) {
  // Target minus current points towards the target; the other way round the object would face
  // away.
  return Engine::LookRotation(Engine::Flattened(target.Position() - current.Position()));
}

}  // namespace Brinehold::NumericExtensions
