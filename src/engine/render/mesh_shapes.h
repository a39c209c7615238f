#pragma once

#include <span>

#include "engine/render/mesh.h"

// Geometry for marks and ropes. The flat shapes lie around the origin and face up.
namespace Engine::MeshShapes {

inline constexpr int Round = 48;
inline constexpr int Hexagonal = 6;

// A picture's top edge lies towards +Z.
Geometry Rectangle(Vec2 size);

// A regular polygon with a corner towards +Z.
Geometry Disc(float radius, int sides = Round);

// The band between two such polygons. Its opacity runs from innerAlpha to 1 at the outer edge.
Geometry Ring(float innerRadius, float outerRadius, int sides = Round, float innerAlpha = 1);

// A rope along the points.
Geometry Tube(std::span<const Vec3> points, float radius, int sides = 6);

}  // namespace Engine::MeshShapes
