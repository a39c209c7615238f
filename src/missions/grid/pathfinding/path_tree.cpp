/*
 * Stores for each reached cell its cheapest known cost and the cell before it, so that PathTo can
 * walk back from the destination to the origin.
 */
#include "missions/grid/pathfinding/path_tree.h"

namespace Hexmarch {

PathTree::PathTree(Cell& origin, size_t expectedCells) {
  _arrivals.reserve(expectedCells);
  _reached.reserve(expectedCells);
  // At cost 0, no later offer of 0 or more replaces this entry, whose null From ends the walk in
  // PathTo.
  _arrivals[&origin] = {};
  _reached.push_back(&origin);
}

bool PathTree::Offer(Cell& cell, Cell& from, float cost) {
  const auto [arrival, isNew] = _arrivals.try_emplace(&cell);
  // After a cost of 3, another 3 is refused and 2 replaces it, while the cell keeps its position
  // in _reached.
  if (!isNew && cost >= arrival->second.Cost) return false;
  if (isNew) _reached.push_back(&cell);
  arrival->second = {&from, cost};
  return true;
}

std::optional<float> PathTree::CostTo(const Cell& cell) const {
  const auto arrival = _arrivals.find(&cell);
  if (arrival == _arrivals.end()) return std::nullopt;
  return arrival->second.Cost;
}

CellList PathTree::PathTo(Cell& destination) const {
  CellList path;
  if (!_arrivals.contains(&destination)) return path;
  for (Cell* cell = &destination; cell != _reached.front(); cell = _arrivals.at(cell).From) {
    path.push_back(cell);
  }
  return path;
}

}  // namespace Hexmarch
