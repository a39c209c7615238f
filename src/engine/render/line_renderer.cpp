/*
 * Submit samples the line at even steps through PointAt, widens each sample sideways, square to
 * both the line and the view, and joins it to the sample before with a quad. PointAt reads a
 * Catmull-Rom curve, so the ribbon passes through the points themselves. It needs at least two of
 * them, which Submit checks first.
 */
#include "engine/render/line_renderer.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/render/draw_list.h"

namespace Engine {

void LineRenderer::Submit(DrawList& list) {
  if (Points.size() < 2) return;
  const auto spans = static_cast<float>(Points.size() - 1);
  // Four points with a Smoothing of 8 make 3 spans, 24 pieces and a step of 0.125.
  const int pieces = static_cast<int>(spans) * std::max(Smoothing, 1);
  const float step = spans / static_cast<float>(pieces);

  list.BeginEffect(nullptr, PointAt(spans / 2), Order);
  Vec3 lastPoint(0);
  Vec3 lastSide(0);
  for (int i = 0; i <= pieces; ++i) {
    const float along = static_cast<float>(i) * step;
    const Vec3 point = PointAt(along);
    // PointAt holds still beyond the ends, so there the direction comes from one side alone.
    const Vec3 direction = PointAt(along + step) - PointAt(along - step);
    Vec3 side = Normalized(glm::cross(direction, list.GetView().Position - point)) *
                (Lerp(StartWidth, EndWidth, along / spans) / 2);
    // An arc seen from behind doubles back on screen; its ribbon must not twist there.
    if (glm::dot(side, lastSide) < 0) side = -side;
    if (i > 0) {
      list.AddQuad({{lastPoint + lastSide, lastPoint - lastSide, point - side, point + side},
                    Tint,
                    EffectShape::Stroke});
    }
    lastPoint = point;
    lastSide = side;
  }
}

Vec3 LineRenderer::PointAt(float along) const {
  const size_t last = Points.size() - 1;
  // The last point belongs to the span before it: with 4 points, 3.0 gives span 2 and a fraction
  // of 1.
  const size_t span = std::min(static_cast<size_t>(std::max(along, 0.0f)), last - 1);
  const Vec3 from = Points[span];
  const Vec3 to = Points[span + 1];
  // Beyond its ends the line is taken to run straight on.
  const Vec3 before = span > 0 ? Points[span - 1] : 2.0f * from - to;
  const Vec3 after = span + 1 < last ? Points[span + 2] : 2.0f * to - from;
  return glm::catmullRom(before, from, to, after, Clamp01(along - static_cast<float>(span)));
}

}  // namespace Engine
