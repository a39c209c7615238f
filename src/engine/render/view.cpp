/*
 * Derives six planes once from a projection matrix, tests boxes against them by sign alone, and
 * works out a view's focus distance.
 */
#include "engine/render/view.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float FlattestSlope = 0.25f;
constexpr float NearestFocus = 10;

}  // namespace

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Inside the view each clip coordinate lies between -w and w, so both the sum and the
    // difference are at least zero there.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
  for (size_t plane = 0; plane < _planes.size(); ++plane) _spans[plane] = glm::abs(Vec3(_planes[plane]));
}

bool Frustum::Touches(const Bounds& bounds) const {
  const Vec3 centre = bounds.Center();
  const Vec3 half = bounds.Size() * 0.5f;
  for (size_t plane = 0; plane < _planes.size(); ++plane) {
    // Written so that a NaN touches nothing.
    const float reach =
        glm::dot(Vec3(_planes[plane]), centre) + glm::dot(_spans[plane], half) + _planes[plane].w;
    if (!(reach >= 0)) return false;
  }
  return true;
}

float View::FocusDistance() const {
  // At height 20 a level view gives 20 / 0.25 = 80; at height 1 looking straight down, 1 / 1 is
  // raised to 10.
  return std::max(std::abs(Position.y) / std::max(-Forward.y, FlattestSlope), NearestFocus);
}

}  // namespace Engine
