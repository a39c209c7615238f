/*
 * Builds flat shapes and ropes as plain geometry, without touching the graphics card. Corner
 * places points on a unit circle, OnPolygon gives them picture coordinates, and Bridge fills the
 * band between two loops of equal length. Ring bridges two loops lying flat, and Tube bridges a
 * chain of loops along a path.
 */
#include "engine/render/mesh_shapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::MeshShapes {
namespace {

// Counter-clockwise seen from above, starting at +Z.
Vec3 Corner(int index, int sides) {
  const float angle = 2 * Pi * static_cast<float>(index) / static_cast<float>(sides);
  return {-std::sin(angle), 0, std::cos(angle)};
}

MeshVertex OnPolygon(Vec3 position, float radius, float alpha = 1) {
  // The picture spans the full width: x from -radius to radius maps to 0 to 1, and z = radius maps
  // to 0, the top edge.
  const Vec2 uv = Vec2(position.x, -position.z) / (2 * radius) + 0.5f;
  return {position, uv, Pack({1, 1, 1, alpha})};
}

// Joins two loops of vertices, each given by its first index.
void Bridge(Geometry& geometry, uint32_t from, uint32_t to, int sides) {
  for (int side = 0; side < sides; ++side) {
    // Wraps around to close the loop: with 6 sides, side 5 joins corner 0.
    const int next = (side + 1) % sides;
    geometry.AddQuad(from + side, to + side, to + next, from + next);
  }
}

}  // namespace

Geometry Rectangle(Vec2 size) {
  Geometry geometry;
  for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    geometry.Add({{(uv.x - 0.5f) * size.x, 0, (0.5f - uv.y) * size.y}, uv});
  }
  geometry.AddQuad(0, 1, 2, 3);
  return geometry;
}

Geometry Disc(float radius, int sides) {
  Geometry geometry;
  for (int side = 0; side < sides; ++side) geometry.Add(OnPolygon(Corner(side, sides) * radius, radius));
  // A fan around corner 0: 6 sides give 4 triangles, from 0, 1, 2 to 0, 4, 5.
  for (int side = 2; side < sides; ++side) geometry.AddTriangle(0, side - 1, side);
  return geometry;
}

Geometry Ring(float innerRadius, float outerRadius, int sides, float innerAlpha) {
  Geometry geometry;
  for (int side = 0; side < sides; ++side) {
    // Both loops are measured by the outer radius, so a picture lies across the ring as it would
    // across a disc.
    geometry.Add(OnPolygon(Corner(side, sides) * innerRadius, outerRadius, innerAlpha));
  }
  for (int side = 0; side < sides; ++side) {
    geometry.Add(OnPolygon(Corner(side, sides) * outerRadius, outerRadius));
  }
  Bridge(geometry, 0, sides, sides);
  return geometry;
}

Geometry Tube(std::span<const Vec3> points, float radius, int sides) {
  Geometry geometry;
  if (points.size() < 2) return geometry;

  // Each loop is the one before it turned as little as possible, so that the rope does not twist.
  Quat frame = NoRotation;
  for (size_t i = 0; i < points.size(); ++i) {
    // The direction runs from the point before to the point after, which tilts the loop halfway
    // into a bend. At the ends it uses the one neighbour there is.
    const Vec3 along = points[std::min(i + 1, points.size() - 1)] - points[i > 0 ? i - 1 : 0];
    // Points that coincide can leave no direction; the last frame is then kept, as normalizing
    // zero would give NaN.
    if (along != Vec3(0)) frame = Quat(frame * Vec3(0, -1, 0), glm::normalize(along)) * frame;
    const auto loop = static_cast<uint32_t>(geometry.Vertices.size());
    for (int side = 0; side < sides; ++side) geometry.Add({points[i] + frame * Corner(side, sides) * radius});
    // Joins this loop to the previous one, whose vertices come just before it. The ends of the
    // tube stay open.
    if (i > 0) Bridge(geometry, loop - sides, loop, sides);
  }
  return geometry;
}

}  // namespace Engine::MeshShapes
