#include "missions/grid/pathfinding/pathfinding.h"

#include "missions/grid/cells/cell.h"
#include "missions/grid/pathfinding/priority_queue.h"

namespace Hexmarch {
namespace {

float NoEstimate(const Cell&) { return 0; }

// Spreads from the origin until the goal, if there is one, comes up. A cell that was queued again at a lower
// cost leaves a stale entry behind, which finds nothing cheaper when its turn comes.
template <typename Frontier, typename Estimate>
PathTree Search(const EdgeMap& edges, Cell& origin, const Cell* goal, Frontier frontier, Estimate estimate) {
  PathTree paths{origin, edges.CellCount()};
  frontier.Enqueue(&origin, 0);
  while (frontier.Count() > 0) {
    Cell& current = *frontier.Dequeue();
    if (&current == goal) break;
    const float costSoFar = *paths.CostTo(current);
    for (const EdgeMap::Edge& edge : IPathfinding::GetNeigbours(edges, current)) {
      const float cost = costSoFar + edge.Cost;
      if (paths.Offer(*edge.To, current, cost)) frontier.Enqueue(edge.To, cost + estimate(*edge.To));
    }
  }
  return paths;
}

}  // namespace

PathTree DijkstraPathfinding::FindAllPaths(const EdgeMap& edges, Cell& originNode) const {
  return Search(edges, originNode, nullptr, HeapPriorityQueue<Cell*>{edges.CellCount()}, NoEstimate);
}

CellList DijkstraPathfinding::FindPath(const EdgeMap& edges, Cell& originNode, Cell& destinationNode) const {
  return Search(edges, originNode, &destinationNode, SortedListPriorityQueue<Cell*>{}, NoEstimate)
      .PathTo(destinationNode);
}

CellList AStarPathfinding::FindPath(const EdgeMap& edges, Cell& originNode, Cell& destinationNode) const {
  const auto estimate = [&](const Cell& cell) { return Heuristic(cell, destinationNode); };
  return Search(edges, originNode, &destinationNode, SortedDictionaryPriorityQueue<Cell*>{}, estimate)
      .PathTo(destinationNode);
}

float AStarPathfinding::Heuristic(const Cell& from, const Cell& to) {
  return static_cast<float>(from.GetDistance(to));
}

}  // namespace Hexmarch
