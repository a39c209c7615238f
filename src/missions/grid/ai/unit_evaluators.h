#pragma once

#include "missions/grid/ai/evaluator.h"

namespace Hexmarch {

// The damage done to the target, as a share of the most that could be done to any enemy in range.
class DamageUnitEvaluator : public UnitEvaluator {
 public:
  void Precalculate(Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
  float Evaluate(Unit& target, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

 private:
  float _topDamage = 0;
};

// The share of its hit points that the target has lost.
class HPUnitEvaluator : public UnitEvaluator {
 public:
  float Evaluate(Unit& target, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
};

}  // namespace Hexmarch
