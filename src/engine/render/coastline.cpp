#include "engine/render/coastline.h"

#include <cmath>

namespace Engine::Coastline {
namespace {

constexpr int RoundCorners = 20;
constexpr float WidestWedge = Pi / 8;

// In metres, for land of that radius.
float ShallowsWidth(float radius) { return 1.15f * std::pow(radius, 0.88f); }
float SurfWidth(float radius) { return 0.7f * std::pow(radius, 0.74f); }

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

// Positive if the outline runs counter-clockwise seen from above.
float SignedArea(const Outline& outline) {
  float twice = 0;
  for (size_t i = 0; i < outline.size(); ++i) twice += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return twice / 2;
}

// A strip along each edge and a wedge at each corner. Where they overlap the mask keeps the nearest, which
// makes it a true distance to land whatever the outline's shape.
void AddBelt(Geometry& geometry, const Outline& outline) {
  const float area = SignedArea(outline);
  if (!std::isnormal(area)) return;
  const float radius = std::sqrt(std::abs(area) / Pi);
  const float surf = SurfWidth(radius);
  const float width = std::max(ShallowsWidth(radius), surf);

  const auto add = [&](Vec2 point, Vec2 direction, float distance) {
    const Vec2 place = point + direction * distance;
    const float away = std::max(distance, 0.0f);
    return geometry.Add({{place.x, 0, place.y}, {1 - away / width, 1 - away / surf}});
  };
  const auto at = [&](size_t i) { return outline[i % outline.size()]; };
  const auto seaward = [&](size_t edge) {
    const Vec2 along = Normalized(at(edge + 1) - at(edge));
    return Vec2(along.y, -along.x) * std::copysign(1.0f, area);
  };

  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 out = seaward(i);
    const uint32_t start = add(at(i), out, 0);
    const uint32_t end = add(at(i + 1), out, 0);
    geometry.AddQuad(start, end, add(at(i + 1), out, width), add(at(i), out, width));
    // Foam reaches a little way under the land, so that no gap opens when a hull rolls.
    geometry.AddQuad(start, end, add(at(i + 1), out, -surf / 2), add(at(i), out, -surf / 2));

    const Vec2 next = seaward(i + 1);
    const float turn = std::atan2(Cross(out, next), glm::dot(out, next));
    const int wedges = static_cast<int>(std::ceil(std::abs(turn) / WidestWedge));
    const float first = std::atan2(out.y, out.x);
    const float reach = turn * area > 0 ? width : -surf / 2;
    const auto rim = [&](int wedge) {
      return add(at(i + 1), Heading(first + turn * static_cast<float>(wedge) / static_cast<float>(wedges)),
                 reach);
    };
    for (int wedge = 0; wedge < wedges; ++wedge) geometry.AddTriangle(end, rim(wedge), rim(wedge + 1));
  }
}

}  // namespace

std::shared_ptr<Mesh> Around(const std::vector<Outline>& outlines) {
  Geometry geometry;
  for (const Outline& outline : outlines) AddBelt(geometry, outline);
  return std::make_shared<Mesh>(std::move(geometry));
}

std::shared_ptr<Mesh> Round(float radius) {
  Outline outline;
  for (int i = 0; i < RoundCorners; ++i)
    outline.push_back(Heading(2 * Pi * static_cast<float>(i) / RoundCorners) * radius);
  return Around({outline});
}

}  // namespace Engine::Coastline
