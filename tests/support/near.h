/*
 * Matches a Vec3 one coordinate at a time, so a failure names the axis that is off. The tolerance
 * holds per axis and not for the distance: 0.0009 off on all three still passes.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace Engine {

// EXPECT_THAT(position, IsNear(1, 2, 3)).
inline auto IsNear(float x, float y, float z, float tolerance = 1e-3f) {
  using testing::FloatNear;
  return testing::AllOf(testing::ResultOf(
                            "x", [](Vec3 v) { return v.x; }, FloatNear(x, tolerance)),
                        testing::ResultOf(
                            "y", [](Vec3 v) { return v.y; }, FloatNear(y, tolerance)),
                        testing::ResultOf(
                            "z", [](Vec3 v) { return v.z; }, FloatNear(z, tolerance)));
}

}  // namespace Engine
