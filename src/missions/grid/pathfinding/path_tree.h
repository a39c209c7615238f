#pragma once

#include <optional>
#include <unordered_map>

#include "missions/grid/fwd.h"

namespace Hexmarch {

// The cheapest ways found from one cell. A path lists its destination first and leaves the origin out.
class PathTree {
 public:
  PathTree(Cell& origin, size_t expectedCells);

  // Takes the way through `from` if it is the first to `cell` or strictly cheaper, and says whether it did.
  bool Offer(Cell& cell, Cell& from, float cost);

  // In the order in which they were first reached, the origin first.
  const CellList& Reached() const { return _reached; }
  std::optional<float> CostTo(const Cell& cell) const;
  // Empty for the origin, and for a cell that was not reached.
  CellList PathTo(Cell& destination) const;

 private:
  struct Arrival {
    Cell* From = nullptr;
    float Cost = 0;
  };

  std::unordered_map<const Cell*, Arrival> _arrivals;
  CellList _reached;
};

}  // namespace Hexmarch
