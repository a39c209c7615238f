#pragma once

#include <string>

#include "missions/grid/ai/ai_action.h"
#include "missions/grid/ai/evaluator.h"

namespace Hexmarch {

// The evaluators beside an action, sitting on one decision about cells or units. For a computer in debug mode
// it also gives its reasons and times them.
template <typename Subject>
class Jury {
 public:
  struct Verdict {
    Ref<Subject> Candidate;
    float Score = 0;
    std::string Reasons;  // A line for each evaluator, and the total.
  };

  // Runs every evaluator's Precalculate.
  Jury(const AIAction& action, Player& player, Unit& unit, CellGrid& cellGrid);

  Verdict Judge(Subject& candidate);
  void LogTimingSummary() const;

 private:
  struct Member {
    Ref<Evaluator<Subject>> Judge;
    double PrecalculateSeconds = 0, EvaluateSeconds = 0;
  };

  double Stopwatch() const;

  const AIAction& _action;
  Ref<Player> _player;
  Ref<Unit> _unit;
  Ref<CellGrid> _cellGrid;
  std::vector<Member> _members;
  bool _isDebugging = false;
};

}  // namespace Hexmarch
