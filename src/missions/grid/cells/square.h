#pragma once

#include "missions/grid/cells/cell.h"

namespace Hexmarch {

// A cell with four neighbours; a diagonal is two steps.
class Square : public Cell {
 public:
  using Cell::GetDistance;
  int GetDistance(const Cell& other) const override {
    const Vec2 gap = glm::abs(OffsetCoord - other.OffsetCoord);
    return static_cast<int>(gap.x + gap.y);
  }
  void CopyFields(Cell& newCell) const override { newCell.OffsetCoord = OffsetCoord; }

 private:
  std::vector<Vec2> NeighbourCoords() const override {
    return {OffsetCoord + Vec2{1, 0}, OffsetCoord - Vec2{1, 0}, OffsetCoord + Vec2{0, 1},
            OffsetCoord - Vec2{0, 1}};
  }
};

}  // namespace Hexmarch
