/*
 * Keeps all edges in one vector, where a cell's run starts at its offset in _firstEdges and stops
 * where the next cell's starts, so its edges must all be added before the next AddCell.
 */
#include "missions/grid/pathfinding/edge_map.h"

namespace Hexmarch {
namespace {

constexpr size_t UsualEdgesPerCell = 6;

}  // namespace

EdgeMap::EdgeMap(size_t expectedCells) {
  _entries.reserve(expectedCells);
  _firstEdges.reserve(expectedCells);
  _edges.reserve(expectedCells * UsualEdgesPerCell);
}

void EdgeMap::AddCell(const Cell& cell) {
  _entries[&cell] = _firstEdges.size();
  _firstEdges.push_back(_edges.size());
}

void EdgeMap::AddEdge(Cell& to, float cost) { _edges.push_back({&to, cost}); }

std::span<const EdgeMap::Edge> EdgeMap::EdgesOf(const Cell& cell) const {
  const auto entry = _entries.find(&cell);
  if (entry == _entries.end()) return {};
  const size_t next = entry->second + 1;
  // Offsets 0 and 3 with 5 edges give the first cell edges 0 to 2 and the last 3 and 4.
  const size_t end = next < _firstEdges.size() ? _firstEdges[next] : _edges.size();
  return {_edges.data() + _firstEdges[entry->second], _edges.data() + end};
}

}  // namespace Hexmarch
