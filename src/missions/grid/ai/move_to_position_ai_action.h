#pragma once

#include <optional>

#include "missions/grid/ai/jury.h"

namespace Hexmarch {

// Heads for the cell that the CellEvaluators beside it rate highest, unless the unit's own is as good.
class MoveToPositionAIAction : public AIAction {
 public:
  void InitializeAction(Player& player, Unit& unit, CellGrid& cellGrid) override;
  bool ShouldExecute(Player& player, Unit& unit, CellGrid& cellGrid) override;
  // Trims the goal to what the unit reaches in this turn.
  void Precalculate(Player& player, Unit& unit, CellGrid& cellGrid) override;
  Routine Execute(Ref<Player> player, Ref<Unit> unit, Ref<CellGrid> cellGrid) override;
  void CleanUp(Player& player, Unit& unit, CellGrid& cellGrid) override;
  void ShowDebugInfo(Player& player, Unit& unit, CellGrid& cellGrid) override;

  const Ref<Cell>& TopDestination() const { return _topDestination; }

  // Otherwise the unit stops at the best cell on its way.
  bool ShouldMoveAllTheWay = true;

 private:
  float ScoreOf(const Cell& cell) const;

  std::optional<Jury<Cell>> _jury;
  std::vector<Jury<Cell>::Verdict> _cellScores;  // The highest first.
  Ref<Cell> _topDestination;
};

}  // namespace Hexmarch
