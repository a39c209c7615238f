/*
 * Fits an orthographic box, looking along the sunlight, around the ground that a view shows. The
 * radius is rounded up to a step and the centre to a whole texel, which keeps the shadow map's
 * grid fixed to the world.
 */
#include "engine/render/shadow_volume.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float StepsToDouble = 3;
constexpr float Margin = 1.25f;
constexpr float FlattestSlope = 0.35f;
constexpr float ForwardShift = 0.3f;  // Perspective shows more ground beyond the focus than before it.
constexpr float DepthToWidth = 2;

}  // namespace

ShadowVolume ShadowVolume::Around(const View& view, Vec3 toSun) {
  // A flat gaze would stretch the ground without end, so the slope counts as at least 0.35.
  const float groundDepth = view.Spread.y / std::max(-view.Forward.y, FlattestSlope);
  const float wanted = glm::length(Vec2(view.Spread.x, groundDepth)) * Margin;
  // Each doubling of the radius takes three steps: a wanted 20 has a log of about 4.32, which
  // rises to 4.33 and gives about 20.2.
  const float radius = std::exp2(std::ceil(std::log2(wanted) * StepsToDouble) / StepsToDouble);
  const float texel = 2 * radius / MapSize;

  Vec3 focus = view.Position + view.Forward * (view.FocusDistance() + radius * ForwardShift);
  focus.y = 0;

  // A sun straight overhead is parallel to the usual up vector, and lookAt would have no sideways
  // direction to work from.
  const bool isOverhead = toSun.x == 0 && toSun.z == 0;
  // Looks from the origin, not from the focus: a view that moved with the focus would leave
  // nothing to snap.
  const Mat4 sunView = glm::lookAtLH(Vec3(0), -toSun, isOverhead ? Vec3(0, 0, 1) : Vec3(0, 1, 0));
  const Vec3 centre = glm::round(Vec3(sunView * Vec4(focus, 1)) / texel) * texel;
  const Vec3 reach(radius, radius, radius * DepthToWidth);
  const Vec3 low = centre - reach;
  const Vec3 high = centre + reach;

  const Mat4 viewProjection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z, high.z) * sunView;
  return {viewProjection, Frustum(viewProjection), texel};
}

}  // namespace Engine
