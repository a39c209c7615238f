/*
 * Converts between staggered offset coordinates and cube coordinates, where distances and
 * neighbours follow from plain sums. Both conversions use the same Drift, so one undoes the other.
 */
#include "missions/grid/cells/hexagon.h"

namespace Hexmarch {
namespace {

bool StaggersColumns(HexGridType type) { return type == HexGridType::even_q || type == HexGridType::odd_q; }

// How far the offsets along a staggered column or row run ahead of the cube coordinates.
float Drift(float line, HexGridType type) {
  const bool roundsUp = type == HexGridType::odd_q || type == HexGridType::even_r;
  return roundsUp ? std::ceil(line / 2) : std::floor(line / 2);
}

}  // namespace

const std::array<Vec3, 6> Hexagon::Directions{
    {{+1, -1, 0}, {+1, 0, -1}, {0, +1, -1}, {-1, +1, 0}, {-1, 0, +1}, {0, -1, +1}}};

Vec3 Hexagon::OffsetToCubeCoords(Vec2 offset, Hexmarch::HexGridType type) {
  // For even_q, offset (3, 2) drifts by 1 and becomes cube (3, -4, 1).
  const float x = StaggersColumns(type) ? offset.x : offset.x - Drift(offset.y, type);
  const float z = StaggersColumns(type) ? offset.y - Drift(offset.x, type) : offset.y;
  return {x, -x - z, z};
}

Vec2 Hexagon::CubeToOffsetCoords(Vec3 cube) const {
  if (StaggersColumns(HexGridType)) return {cube.x, cube.z + Drift(cube.x, HexGridType)};
  return {cube.x + Drift(cube.z, HexGridType), cube.z};
}

int Hexagon::GetDistance(const Cell& other) const {
  const Vec3 gap = glm::abs(CubeCoord() - dynamic_cast<const Hexagon&>(other).CubeCoord());
  // A step changes two parts by 1 each, hence the half: from (0, 0, 0) to (3, -4, 1) is 8 / 2 = 4.
  return static_cast<int>(gap.x + gap.y + gap.z) / 2;
}

void Hexagon::CopyFields(Cell& newCell) const {
  Hexagon& hexagon = dynamic_cast<Hexagon&>(newCell);
  hexagon.OffsetCoord = OffsetCoord;
  hexagon.HexGridType = HexGridType;
}

std::vector<Vec2> Hexagon::NeighbourCoords() const {
  std::vector<Vec2> places;
  // Goes through cube coordinates because the offset steps differ between staggered and
  // unstaggered lines.
  for (const Vec3& step : Directions) places.push_back(CubeToOffsetCoords(CubeCoord() + step));
  return places;
}

}  // namespace Hexmarch
