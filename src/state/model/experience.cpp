/*
 * Finds the level for an amount of experience by inverting the level curve, then derives the
 * level's bounds from the curve itself.
 */
#include "state/model/experience.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Brinehold::ExperienceSystemHelper {
namespace {

constexpr float ExperiencePerSquaredLevel = 50.0f;

int64_t CalculateExpValue(int level) {
  if (level < 2) return 0;
  const auto steps = static_cast<float>(level);
  const double experience = std::ceil(steps * steps * ExperiencePerSquaredLevel);
  // The cap is first needed at level 6554.
  return static_cast<int64_t>(std::min<double>(experience, std::numeric_limits<int32_t>::max()));
}

}  // namespace

LevelData GetLevelData(int64_t expValue) {
  const auto experience = static_cast<float>(std::max<int64_t>(expValue, 0));
  // For 450 the root of 9 gives level 3, which spans 450 to 800; 449 is still level 2.
  const int level = std::max(1, static_cast<int>(std::sqrt(experience / ExperiencePerSquaredLevel)));
  return {level, CalculateExpValue(level), CalculateExpValue(level + 1)};
}

}  // namespace Brinehold::ExperienceSystemHelper
