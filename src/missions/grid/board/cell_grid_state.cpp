/*
 * Default reactions to input: entering a state clears all marks, and hovering highlights a cell
 * until the pointer leaves.
 */
#include "missions/grid/board/cell_grid_state.h"

#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

void CellGridState::OnStateEnter() {
  for (Cell* cell : _cellGrid.Cells()) cell->UnMark();
}

void CellGridState::OnCellSelected(Cell& cell) { cell.MarkAsHighlighted(); }

void CellGridState::OnCellDeselected(Cell& cell) { cell.UnMark(); }

// A state that must not let the turn end overrides this and does nothing.
void CellGridState::EndTurn(bool isNetworkInvoked) { _cellGrid.EndTurnExecute(isNetworkInvoked); }

void CellGridStateWaitingForInput::OnUnitClicked(Unit& unit) { SelectIfPlayable(_cellGrid, unit); }

}  // namespace Hexmarch
