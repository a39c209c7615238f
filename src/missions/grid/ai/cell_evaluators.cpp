/*
 * Rates cells for a unit that is deciding where to stand, each evaluator by one concern such as
 * damage dealt, damage taken, company or distance. The two damage evaluators gather figures about
 * the enemies in Precalculate and only read them for each cell, so Precalculate has to run first
 * in every decision. The others need no such preparation.
 */
#include "missions/grid/ai/cell_evaluators.h"

#include "engine/core/random.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

// The share left after so many steps: a factor of 0.9 leaves 0.1 after one step and 0.01 after
// two.
float Decayed(float decayFactor, int steps) { return std::pow(1 - decayFactor, static_cast<float>(steps)); }

}  // namespace

void DamageCellEvaluator::Precalculate(Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) {
  _blows.clear();
  _maxPossibleDamage = 0;
  for (const Ref<Unit>& enemy : cellGrid.GetEnemyUnits(currentPlayer)) {
    _blows.push_back({enemy, static_cast<float>(evaluatingUnit.DryAttack(*enemy))});
    _maxPossibleDamage = std::max(_maxPossibleDamage, _blows.back().Damage);
  }
}

float DamageCellEvaluator::Evaluate(Cell& cell, Unit& evaluatingUnit, Player&, CellGrid&) {
  float best = 0;
  for (const Blow& blow : _blows) {
    if (blow.Damage > best && evaluatingUnit.IsUnitAttackable(*blow.Enemy, cell)) best = blow.Damage;
  }
  // With blows of 10 and 40, and only the weaker one possible from this cell, the rating is 0.25.
  // The test avoids dividing by 0 when no enemy can be hurt.
  return best > 0 ? best / _maxPossibleDamage : 0;
}

void DamageRecievedCellEvaluator::Precalculate(Unit& evaluatingUnit, Player& currentPlayer,
                                               CellGrid& cellGrid) {
  _threats.clear();
  for (const Ref<Unit>& enemy : cellGrid.GetEnemyUnits(currentPlayer)) {
    // Walking and striking are added up: 3 movement points and a range of 1 threaten cells up to a
    // distance of 4.
    _threats.push_back({enemy->GetCell(), enemy->MovementPoints + static_cast<float>(enemy->AttackRange),
                        static_cast<float>(enemy->DryAttack(evaluatingUnit))});
  }
}

float DamageRecievedCellEvaluator::Evaluate(Cell& cell, Unit& evaluatingUnit, Player&, CellGrid&) {
  // The unit's own cell counts too, or staying put would always look safe.
  if (&cell != evaluatingUnit.GetCell() && !evaluatingUnit.IsCellMovableTo(cell)) return 0;
  float total = 0;
  for (const Threat& threat : _threats) {
    if (threat.From && static_cast<float>(threat.From->GetDistance(cell)) <= threat.Reach)
      total += threat.Damage;
  }
  const auto hitPoints = static_cast<float>(evaluatingUnit.HitPoints);
  // With 20 hit points, threats of 5 and 3 give -0.4, and a total of 20 or more gives -1.
  return total >= hitPoints ? -1 : -total / hitPoints;
}

float AlliesNerbyEvaluator::Evaluate(Cell& cell, Unit& evaluatingUnit, Player&, CellGrid& cellGrid) {
  const CellList& neighbours = cell.GetNeighbours(cellGrid.Cells());
  if (neighbours.empty()) return 0;
  const auto holdsAlly = [&](const Cell* neighbour) {
    if (neighbour->CurrentUnits.empty()) return false;
    // Only the first unit on a neighbouring cell is looked at, and the evaluating unit is not its
    // own ally.
    const Ref<Unit>& unit = neighbour->CurrentUnits.front();
    return unit && unit != &evaluatingUnit && unit->PlayerNumber == evaluatingUnit.PlayerNumber;
  };
  return static_cast<float>(std::count_if(neighbours.begin(), neighbours.end(), holdsAlly)) /
         static_cast<float>(neighbours.size());
}

float DistanceCellEvaluator::Evaluate(Cell& cell, Unit& evaluatingUnit, Player&, CellGrid& cellGrid) {
  if (&cell == evaluatingUnit.GetCell()) return 0;
  const float cost = PathCost(evaluatingUnit.FindPath(cellGrid.Cells(), cell));
  if (cost <= 0 || evaluatingUnit.MovementPoints <= 0) return -1;
  // A cost of 7 with 3 movement points takes 3 turns, which rates -2/3 at a limit of 3; a cost of
  // 10 takes 4 turns and rates -1.
  const float turns = std::ceil(cost / evaluatingUnit.MovementPoints);
  const auto limit = static_cast<float>(maxTurnsToGetThere);
  return turns > limit ? -1 : -(turns - 1) / limit;
}

float PositionProximityCellEvaluator::Evaluate(Cell& cell, Unit&, Player&, CellGrid&) {
  const int steps = cell.GetDistance(*Position);
  return steps > cutoff ? 0 : score * Decayed(decayFactor, steps);
}

float UnitProximityCellEvaluator::Evaluate(Cell& cell, Unit&, Player&, CellGrid&) {
  if (!IsAlive(TargetUnit)) return 0;
  const int steps = cell.GetDistance(*TargetUnit->GetCell());
  // The target's own cell rates 0, a neighbour 1 and, with a factor of 0.9, a cell two steps away
  // 0.1.
  return steps == 0 || steps > cutoff ? 0 : Decayed(decayFactor, steps - 1);
}

float RandomCellEvaluator::Evaluate(Cell&, Unit&, Player&, CellGrid&) {
  return Engine::Random().Range(-1.0f, 1.0f);
}

}  // namespace Hexmarch
