#pragma once

#include <cstdint>

namespace Brinehold {

struct LevelData {
  int Level = 1;
  int64_t LevelMinExperience = 0;  // Where this level begins.
  int64_t LevelMaxExperience = 0;  // Where the next one does.
};

namespace ExperienceSystemHelper {

// Level 1 begins at 0 and every later level at fifty times its square. The curve has no end.
LevelData GetLevelData(int64_t expValue);

}  // namespace ExperienceSystemHelper
}  // namespace Brinehold
