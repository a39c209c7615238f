/*
 * Scores a possible target from 0 upwards, by the damage the attacker would do to it or by the
 * health it has already lost. The damage score divides by a maximum kept from Precalculate, which
 * must therefore run first for the same attacker.
 */
#include "missions/grid/ai/unit_evaluators.h"

#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

void DamageUnitEvaluator::Precalculate(Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) {
  _topDamage = 0;
  for (const Ref<Unit>& enemy : cellGrid.GetEnemyUnits(currentPlayer)) {
    if (evaluatingUnit.GetCell()->GetDistance(*enemy->GetCell()) > evaluatingUnit.AttackRange) continue;
    _topDamage = std::max(_topDamage, static_cast<float>(evaluatingUnit.DryAttack(*enemy)));
  }
}

float DamageUnitEvaluator::Evaluate(Unit& target, Unit& evaluatingUnit, Player&, CellGrid&) {
  // If the top is 8, an attack worth 6 scores 0.75; a top of 0 would divide by zero.
  return _topDamage > 0 ? static_cast<float>(evaluatingUnit.DryAttack(target)) / _topDamage : 0;
}

float HPUnitEvaluator::Evaluate(Unit& target, Unit&, Player&, CellGrid&) {
  if (target.TotalHitPoints <= 0) return 0;
  return static_cast<float>(target.TotalHitPoints - target.HitPoints) /
         static_cast<float>(target.TotalHitPoints);
}

}  // namespace Hexmarch
