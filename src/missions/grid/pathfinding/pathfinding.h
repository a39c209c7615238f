#pragma once

#include "missions/grid/pathfinding/edge_map.h"
#include "missions/grid/pathfinding/path_tree.h"

namespace Hexmarch {

// A search holds no state. Among equally cheap paths it keeps the one that it found first.
class IPathfinding {
 public:
  virtual ~IPathfinding() = default;
  // Destination first, without the origin; empty when there is no way.
  virtual CellList FindPath(const EdgeMap& edges, Cell& originNode, Cell& destinationNode) const = 0;

  static std::span<const EdgeMap::Edge> GetNeigbours(const EdgeMap& edges, const Cell& node) {
    return edges.EdgesOf(node);
  }
};

class DijkstraPathfinding : public IPathfinding {
 public:
  PathTree FindAllPaths(const EdgeMap& edges, Cell& originNode) const;
  CellList FindPath(const EdgeMap& edges, Cell& originNode, Cell& destinationNode) const override;
};

// Looks toward the destination first. Its path is the cheapest as long as no step costs less than 1.
class AStarPathfinding : public IPathfinding {
 public:
  CellList FindPath(const EdgeMap& edges, Cell& originNode, Cell& destinationNode) const override;

  static float Heuristic(const Cell& from, const Cell& to);
};

}  // namespace Hexmarch
