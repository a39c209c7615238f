#pragma once

#include "missions/grid/board/cell_grid_state.h"

namespace Hexmarch {

// A unit is selected, and its abilities hear all input in turn.
class CellGridStateAbilitySelected : public CellGridState {
 public:
  // The unit may be empty.
  CellGridStateAbilitySelected(CellGrid& cellGrid, Ref<Unit> unit, std::vector<Ref<Ability>> abilities);
  CellGridStateAbilitySelected(CellGrid& cellGrid, Ref<Unit> unit, Ability& ability);

  const Ref<Unit>& SelectedUnit() const { return _unit; }

  // Marks a unit that can do nothing as finished.
  void OnStateEnter() override;
  void OnStateExit() override;
  void OnUnitClicked(Unit& unit) override;
  void OnUnitHighlighted(Unit& unit) override;
  void OnUnitDehighlighted(Unit& unit) override;
  void OnCellClicked(Cell& cell) override;
  void OnCellSelected(Cell& cell) override;
  void OnCellDeselected(Cell& cell) override;

 private:
  template <typename Operation, typename... Subject>
  void TellAbilities(Operation operation, Subject&... subject);

  Ref<Unit> _unit;
  std::vector<Ref<Ability>> _abilities;
};

// Selects the unit with all its abilities, provided that it may act in this turn.
void SelectIfPlayable(CellGrid& cellGrid, Unit& unit);

}  // namespace Hexmarch
