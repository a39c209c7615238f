/*
 * Declares an action that keeps its decision in fields, from Precalculate through Execute and
 * ShowDebugInfo until CleanUp clears it.
 */
#pragma once

#include <optional>

#include "missions/grid/ai/jury.h"

namespace Hexmarch {

// Attacks the enemy in range that the UnitEvaluators beside it rate highest.
class AttackAIAction : public AIAction {
 public:
  void InitializeAction(Player& player, Unit& unit, CellGrid& cellGrid) override;
  bool ShouldExecute(Player& player, Unit& unit, CellGrid& cellGrid) override;
  void Precalculate(Player& player, Unit& unit, CellGrid& cellGrid) override;
  Routine Execute(Ref<Player> player, Ref<Unit> unit, Ref<CellGrid> cellGrid) override;
  void CleanUp(Player& player, Unit& unit, CellGrid& cellGrid) override;
  void ShowDebugInfo(Player& player, Unit& unit, CellGrid& cellGrid) override;

  const Ref<Unit>& Target() const { return _target; }

 private:
  // Filled by Precalculate only when there are targets. It holds a reference to this action.
  std::optional<Jury<Unit>> _jury;
  std::vector<Jury<Unit>::Verdict> _unitScores;
  Ref<Unit> _target;
  // Has a meaning only while _target is set.
  float _topScore = 0;
};

}  // namespace Hexmarch
