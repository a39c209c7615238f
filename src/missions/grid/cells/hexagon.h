#pragma once

#include <array>

#include "missions/grid/cells/cell.h"

namespace Hexmarch {

// Whether it is columns (q) or rows (r) that are staggered, and which of them.
enum class HexGridType { even_q, odd_q, even_r, odd_r };

// A cell with six neighbours. Distances are measured in cube coordinates, whose three parts add up to 0.
class Hexagon : public Cell {
 public:
  static const std::array<Vec3, 6> Directions;

  static Vec3 OffsetToCubeCoords(Vec2 offset, Hexmarch::HexGridType type);
  Vec2 CubeToOffsetCoords(Vec3 cube) const;
  Vec3 CubeCoord() const { return OffsetToCubeCoords(OffsetCoord, HexGridType); }

  using Cell::GetDistance;
  // These two throw std::bad_cast for a cell that is no hexagon.
  int GetDistance(const Cell& other) const override;
  void CopyFields(Cell& newCell) const override;

  Hexmarch::HexGridType HexGridType = Hexmarch::HexGridType::even_q;  // The same all over a board.

 private:
  std::vector<Vec2> NeighbourCoords() const override;
};

}  // namespace Hexmarch
