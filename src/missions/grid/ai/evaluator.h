#pragma once

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// Rates one side of a choice, usually from -1 to 1. An AIAction adds up the weighted ratings of the
// evaluators on its own object.
template <typename Subject>
class Evaluator : public Engine::Component {
 public:
  // Once for each decision: the place for all that does not depend on the subject.
  virtual void Precalculate(Unit& /*evaluatingUnit*/, Player& /*currentPlayer*/, CellGrid& /*cellGrid*/) {}
  virtual float Evaluate(Subject& subject, Unit& evaluatingUnit, Player& currentPlayer,
                         CellGrid& cellGrid) = 0;

  float Weight = 1;
};

using CellEvaluator = Evaluator<Cell>;  // Where to stand.
using UnitEvaluator = Evaluator<Unit>;  // Whom to attack.

}  // namespace Hexmarch
