#pragma once

#include "missions/grid/ai/evaluator.h"

namespace Hexmarch {

// The best blow that the unit could strike from the cell, as a share of its best against any enemy.
class DamageCellEvaluator : public CellEvaluator {
 public:
  void Precalculate(Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

 private:
  struct Blow {
    Ref<Unit> Enemy;
    float Damage = 0;
  };

  std::vector<Blow> _blows;
  float _maxPossibleDamage = 0;
};

// Minus the share of its hit points that the unit could lose there in the enemies' next turn.
class DamageRecievedCellEvaluator : public CellEvaluator {
 public:
  void Precalculate(Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

 private:
  struct Threat {
    Ref<Cell> From;
    float Reach = 0;
    float Damage = 0;
  };

  std::vector<Threat> _threats;
};

// The share of the cell's neighbours on which an ally stands.
class AlliesNerbyEvaluator : public CellEvaluator {
 public:
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
};

// 0 for a cell that the unit reaches in this turn, less for each further turn, and -1 beyond the limit.
class DistanceCellEvaluator : public CellEvaluator {
 public:
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

  int maxTurnsToGetThere = 3;
};

// `score` on a place, and ever less around it.
class PositionProximityCellEvaluator : public CellEvaluator {
 public:
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

  Ref<Cell> Position;
  float score = 0;
  float decayFactor = 0.9f;  // The share that is lost with each step.
  int cutoff = 4;            // Steps beyond which it is 0.
};

// 1 next to a unit, and ever less further off.
class UnitProximityCellEvaluator : public CellEvaluator {
 public:
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;

  Ref<Unit> TargetUnit;
  float decayFactor = 0.9f;
  int cutoff = 4;
};

class RandomCellEvaluator : public CellEvaluator {
 public:
  float Evaluate(Cell& cell, Unit& evaluatingUnit, Player& currentPlayer, CellGrid& cellGrid) override;
};

}  // namespace Hexmarch
