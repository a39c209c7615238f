#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "missions/grid/fwd.h"

namespace Hexmarch {

// A weighted graph over cells: where one may step from each, and at what cost.
class EdgeMap {
 public:
  struct Edge {
    Cell* To = nullptr;
    float Cost = 0;  // At least 0.
  };

  explicit EdgeMap(size_t expectedCells = 0);

  // Begins the cell's entry; AddEdge fills the entry begun last.
  void AddCell(const Cell& cell);
  void AddEdge(Cell& to, float cost);

  size_t CellCount() const { return _entries.size(); }
  // In the order of adding. None for a cell without an entry.
  std::span<const Edge> EdgesOf(const Cell& cell) const;

 private:
  std::unordered_map<const Cell*, size_t> _entries;  // Indexes into _firstEdges.
  std::vector<size_t> _firstEdges;
  std::vector<Edge> _edges;
};

}  // namespace Hexmarch
