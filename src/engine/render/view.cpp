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
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::all_of(_planes.begin(), _planes.end(), [&](const Vec4& plane) {
    const Vec3 normal(plane);
    return glm::dot(normal, bounds.Center()) + glm::dot(glm::abs(normal), bounds.Size() * 0.5f) + plane.w >=
           0;
  });
}

float View::FocusDistance() const {
  return std::max(std::abs(Position.y) / std::max(-Forward.y, FlattestSlope), NearestFocus);
}

}  // namespace Engine
