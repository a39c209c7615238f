#pragma once

#include "missions/grid/ai/evaluator.h"
#include "missions/grid/pathfinding/edge_map.h"
#include "missions/grid/pathfinding/path_tree.h"

namespace Brinehold {

// The board without its fighters, who will move: only terrain and buildings bar the way.
Hexmarch::EdgeMap OpenGround(const Hexmarch::CellGrid& cellGrid);

// 0 where the nearest enemy is just in range, and less for each step from there: on foot when further off,
// as the arrow flies when closer.
class AdvanceCellEvaluator final : public Hexmarch::CellEvaluator {
 public:
  static constexpr float StepValue = 0.02f;

  void Precalculate(Hexmarch::Unit& evaluatingUnit, Hexmarch::Player& currentPlayer,
                    Hexmarch::CellGrid& cellGrid) override;
  float Evaluate(Hexmarch::Cell& cell, Hexmarch::Unit& evaluatingUnit, Hexmarch::Player& currentPlayer,
                 Hexmarch::CellGrid& cellGrid) override;

 private:
  std::vector<Hexmarch::PathTree> _waysFromEnemies;
};

}  // namespace Brinehold
