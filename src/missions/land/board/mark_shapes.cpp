/*
 * Builds the meshes and materials of the ground marks once, in the constructor, and hangs
 * renderers that share them under whatever object asks. Compound marks are merged into one mesh
 * with their shades baked into the vertices, so one renderer draws the whole mark.
 */
#include "missions/land/board/mark_shapes.h"

#include "engine/render/mesh_shapes.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float Hover = 0.05f;  // Above the ground.
constexpr float HexagonRadius = 1.02f;
constexpr float RingRadius = 0.82f;
constexpr float Rim = 0.14f;
const Vec2 CrossStroke{0.22f, 1.1f};

void Merge(Geometry& whole, const Geometry& part, Color tint = Colors::White, float yaw = 0) {
  // Read before any vertex is added, as the part's indices count from 0. Onto a whole of 4
  // vertices, the part's index 2 becomes 6.
  const auto first = static_cast<uint32_t>(whole.Vertices.size());
  for (MeshVertex vertex : part.Vertices) {
    vertex.Position = Euler(0, yaw, 0) * vertex.Position;
    vertex.Tint = Pack(tint);
    whole.Add(vertex);
  }
  for (const uint32_t index : part.Indices) whole.Indices.push_back(first + index);
}

// A solid rim around a see-through middle. Its dark edge sets it off from ground of its own colour.
Geometry Plate(float radius) {
  constexpr Color Middle = Colors::White.WithAlpha(0.42f);
  constexpr Color Edge = Color::Hex(0x666666);
  constexpr float EdgeWidth = 0.06f;
  Geometry plate;
  // With a radius of 0.82 the middle reaches 0.68, the white rim 0.82 and the dark edge 0.88, so
  // the bands meet without overlapping.
  Merge(plate, MeshShapes::Disc(radius - Rim), Middle);
  Merge(plate, MeshShapes::Ring(radius - Rim, radius));
  Merge(plate, MeshShapes::Ring(radius, radius + EdgeWidth), Edge);
  return plate;
}

Geometry Cross(Vec2 stroke) {
  Geometry cross;
  for (const float yaw : {-45.0f, 45.0f}) Merge(cross, MeshShapes::Rectangle(stroke), Colors::White, yaw);
  return cross;
}

}  // namespace

MarkShapes::MarkShapes() {
  int order = 0;
  const auto nextUp = [&](Geometry geometry) {
    // Counts up in the order of the calls below: hexagon 0, its rim 1, cross 2, ring 3. Moving a
    // call renumbers the marks.
    return Shape{std::make_shared<Mesh>(std::move(geometry)), Material::Mark(Colors::White, order++)};
  };
  _hexagon = nextUp(MeshShapes::Disc(HexagonRadius - Rim, MeshShapes::Hexagonal));
  _hexagonRim = nextUp(MeshShapes::Ring(HexagonRadius - Rim, HexagonRadius, MeshShapes::Hexagonal));
  _cross = nextUp(Cross(CrossStroke));
  _ring = nextUp(Plate(RingRadius));
}

MeshRenderer& MarkShapes::Add(Object& parent, const Shape& shape) {
  Object& mark = parent.CreateChild("Mark");
  mark.SetLocalPosition({0, Hover, 0});
  return mark.Add<MeshRenderer>(shape.Outline, shape.Look);
}

}  // namespace Brinehold
