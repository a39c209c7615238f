#pragma once

#include "missions/grid/abilities/ability.h"

namespace Hexmarch {

// While the pointer rests on a cell that the unit could move to, shows whom it could attack from there.
class AttackRangeHighlightAbility : public Ability {
 public:
  void OnCellSelected(Cell& cell, CellGrid& cellGrid) override;
  void OnCellDeselected(Cell& cell, CellGrid& cellGrid) override;
  void OnAbilityDeselected(CellGrid&) override { UnMarkAll(_inRange); }
  void OnTurnEnd(CellGrid&) override { _inRange.clear(); }

 private:
  UnitList _inRange;
};

}  // namespace Hexmarch
