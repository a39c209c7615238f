/*
 * Finds cells by their place on the board and derives neighbours and path costs from that. Places
 * are compared with a tolerance, so small rounding errors do not matter.
 */
#include "missions/grid/cells/cell.h"

#include <fmt/core.h>

namespace Hexmarch {
namespace {

// The square of 0.00001, which spares IsAt a square root.
constexpr float SamePlaceDistanceSquared = 1e-10f;

}  // namespace

int Cell::GetDistance(const IGraphNode& other) const { return GetDistance(dynamic_cast<const Cell&>(other)); }

const CellList& Cell::GetNeighbours(const CellList& cells) {
  // Later calls ignore their argument, so the first must pass the whole board.
  if (_neighbours) return *_neighbours;
  _neighbours.emplace();
  for (const Vec2 place : NeighbourCoords()) {
    // Places beyond the edge are left out, so a border cell has fewer neighbours.
    if (Cell* neighbour = FindCell(cells, place)) _neighbours->push_back(neighbour);
  }
  return *_neighbours;
}

bool Cell::IsAt(Vec2 offsetCoord) const {
  const float columns = OffsetCoord.x - offsetCoord.x;
  const float rows = OffsetCoord.y - offsetCoord.y;
  return columns * columns + rows * rows < SamePlaceDistanceSquared;
}

std::string Cell::ToString() const { return fmt::format("({}, {})", OffsetCoord.x, OffsetCoord.y); }

void Cell::ApplyAll(const Highlighters& highlighters) {
  for (const Ref<CellHighlighter>& highlighter : highlighters) highlighter->Apply(*this);
}

Cell* FindCell(const CellList& cells, Vec2 offsetCoord) {
  for (Cell* cell : cells) {
    if (cell->IsAt(offsetCoord)) return cell;
  }
  return nullptr;
}

float PathCost(const CellList& path) {
  float cost = 0;
  // Counts every cell in the list, including the starting cell if it is there.
  for (const Cell* cell : path) cost += cell->MovementCost;
  return cost;
}

}  // namespace Hexmarch
