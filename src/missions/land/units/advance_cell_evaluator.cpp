/*
 * Scores cells by how well they bring a unit to shooting distance. Precalculate must run first: it
 * grows one tree of walking costs from each enemy, and Evaluate then looks the cell up in those
 * trees.
 */
#include "missions/land/units/advance_cell_evaluator.h"

#include "missions/grid/board/cell_grid.h"
#include "missions/grid/pathfinding/pathfinding.h"
#include "missions/land/units/unit_kinds.h"

namespace Brinehold {
namespace {

using Hexmarch::Cell;
using Hexmarch::CellGrid;

bool IsBarredForGood(const Cell& cell) {
  return cell.IsTaken && (cell.CurrentUnits.empty() || cell.CurrentUnits.front().As<StaticBaseUnit>());
}

}  // namespace

Hexmarch::EdgeMap OpenGround(const CellGrid& cellGrid) {
  Hexmarch::EdgeMap edges{cellGrid.Cells().size()};
  for (Cell* cell : cellGrid.Cells()) {
    edges.AddCell(*cell);
    for (Cell* neighbour : cell->GetNeighbours(cellGrid.Cells())) {
      // Barred cells get no way in but keep their ways out, so a search can still start from an
      // enemy building.
      if (!IsBarredForGood(*neighbour)) edges.AddEdge(*neighbour, neighbour->MovementCost);
    }
  }
  return edges;
}

void AdvanceCellEvaluator::Precalculate(Hexmarch::Unit&, Hexmarch::Player& currentPlayer,
                                        CellGrid& cellGrid) {
  const Hexmarch::EdgeMap ground = OpenGround(cellGrid);
  _waysFromEnemies.clear();
  for (const auto& enemy : cellGrid.GetEnemyUnits(currentPlayer)) {
    _waysFromEnemies.push_back(Hexmarch::DijkstraPathfinding{}.FindAllPaths(ground, *enemy->GetCell()));
  }
}

float AdvanceCellEvaluator::Evaluate(Cell& cell, Hexmarch::Unit& evaluatingUnit, Hexmarch::Player&,
                                     CellGrid&) {
  const auto range = static_cast<float>(evaluatingUnit.AttackRange);
  // The cap for cells with no way to an enemy: 1 / 0.02 = 50 steps beyond range, which scores -1.
  float nearest = range + 1 / StepValue;
  for (const Hexmarch::PathTree& ways : _waysFromEnemies) {
    const auto flight = static_cast<float>(cell.GetDistance(*ways.Reached().front()));
    nearest = std::min(nearest, flight <= range ? flight : ways.CostTo(cell).value_or(nearest));
  }
  // With a range of 3, a walk of 8 scores -5 * 0.02 = -0.1 and a flight of 1 scores -0.04.
  return -std::abs(nearest - range) * StepValue;
}

}  // namespace Brinehold
