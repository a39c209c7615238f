/*
 * Passes what happens on the board to the abilities of one selected unit, in list order, with the
 * board as the last argument. Entering selects the unit, then activates and displays the
 * abilities; leaving deselects it, then deactivates and cleans them up.
 */
#include "missions/grid/board/ability_selected_state.h"

#include "engine/core/log.h"
#include "missions/grid/abilities/ability.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

CellGridStateAbilitySelected::CellGridStateAbilitySelected(CellGrid& cellGrid, Ref<Unit> unit,
                                                           std::vector<Ref<Ability>> abilities)
    : CellGridState(cellGrid), _unit(std::move(unit)), _abilities(std::move(abilities)) {
  if (_abilities.empty()) {
    Engine::Console::Error("No abilities were selected, check if your unit has any abilities attached to it");
  }
}

CellGridStateAbilitySelected::CellGridStateAbilitySelected(CellGrid& cellGrid, Ref<Unit> unit,
                                                           Ability& ability)
    : CellGridStateAbilitySelected(cellGrid, std::move(unit), std::vector<Ref<Ability>>{ability}) {}

// Empty references are skipped. An ability may replace the board's state during this loop; the
// board holds its own pointer to this state for the length of the call, so the list outlives it.
template <typename Operation, typename... Subject>
void CellGridStateAbilitySelected::TellAbilities(Operation operation, Subject&... subject) {
  for (const Ref<Ability>& ability : _abilities) {
    if (ability) ((*ability).*operation)(subject..., _cellGrid);
  }
}

void CellGridStateAbilitySelected::OnStateEnter() {
  if (_unit) _unit->OnUnitSelected();
  TellAbilities(&Ability::OnAbilitySelected);
  TellAbilities(&Ability::Display);
  bool canAct = false;
  // Asked only after the abilities were told of the selection. An empty list leaves this false, so
  // a unit without abilities is marked as finished too.
  for (const Ref<Ability>& ability : _abilities) canAct |= ability && ability->CanPerform(_cellGrid);
  if (!canAct && _unit) _unit->SetState<UnitStateMarkedAsFinished>();
}

void CellGridStateAbilitySelected::OnStateExit() {
  if (_unit) _unit->OnUnitDeselected();
  TellAbilities(&Ability::OnAbilityDeselected);
  TellAbilities(&Ability::CleanUp);
}

void CellGridStateAbilitySelected::OnUnitClicked(Unit& unit) { TellAbilities(&Ability::OnUnitClicked, unit); }

void CellGridStateAbilitySelected::OnUnitHighlighted(Unit& unit) {
  TellAbilities(&Ability::OnUnitHighlighted, unit);
}

void CellGridStateAbilitySelected::OnUnitDehighlighted(Unit& unit) {
  TellAbilities(&Ability::OnUnitDehighlighted, unit);
}

void CellGridStateAbilitySelected::OnCellClicked(Cell& cell) { TellAbilities(&Ability::OnCellClicked, cell); }

void CellGridStateAbilitySelected::OnCellSelected(Cell& cell) {
  // Highlighted before the abilities hear of it, so that a mark they set on the cell comes on top.
  // Leaving the cell keeps the same order: unmarked first, then told.
  cell.MarkAsHighlighted();
  TellAbilities(&Ability::OnCellSelected, cell);
}

void CellGridStateAbilitySelected::OnCellDeselected(Cell& cell) {
  cell.UnMark();
  TellAbilities(&Ability::OnCellDeselected, cell);
}

void SelectIfPlayable(CellGrid& cellGrid, Unit& unit) {
  // A unit that may not act in this turn leaves the current state as it is.
  if (cellGrid.IsPlayable(unit)) cellGrid.Enter<CellGridStateAbilitySelected>(unit, unit.OwnAbilities());
}

}  // namespace Hexmarch
