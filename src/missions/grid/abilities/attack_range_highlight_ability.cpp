/*
 * Previews targets as the pointer crosses cells: entering a reachable cell marks the enemies in
 * range from there, and leaving it brings back the marks for the unit's own cell.
 */
#include "missions/grid/abilities/attack_range_highlight_ability.h"

#include "missions/grid/abilities/move_ability.h"
#include "missions/grid/units/unit.h"

namespace Hexmarch {

void AttackRangeHighlightAbility::OnCellSelected(Cell& cell, CellGrid& cellGrid) {
  const Ref<MoveAbility> move = UnitReference->GetObject().Get<MoveAbility>();
  if (!move || !move->IsAvailable(&cell)) return;
  _inRange = TargetsFrom(cell, cellGrid);
  MarkAsTargets(_inRange);
}

void AttackRangeHighlightAbility::OnCellDeselected(Cell&, CellGrid& cellGrid) {
  UnMarkAll(_inRange);
  // Marking comes last, because an enemy just unmarked may also be in range from where the unit
  // stands.
  MarkAsTargets(TargetsFrom(*UnitReference->GetCell(), cellGrid));
}

}  // namespace Hexmarch
