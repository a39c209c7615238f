/*
 * Takes a unit to a cell chosen by a click, by the computer or by coordinates from another device.
 * OnAbilitySelected must come first, since it caches the paths and fills the list of destinations
 * against which clicks, highlights and Act are checked. Destination is set before an execution
 * starts, and Act walks there only if it is on that list and the unit has action points left.
 */
#include "missions/grid/abilities/move_ability.h"

#include <fmt/core.h>

#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

constexpr char DestinationXKey[] = "destination_x";
constexpr char DestinationYKey[] = "destination_y";

}  // namespace

bool MoveAbility::IsAvailable(const Cell* cell) const {
  return std::count(_availableDestinations.begin(), _availableDestinations.end(), cell) > 0;
}

bool MoveAbility::MayGoTo(const Cell* cell) const {
  return UnitReference->ActionPoints > 0 && IsAvailable(cell);
}

Routine MoveAbility::Act(Ref<CellGrid> cellGrid, bool isNetworkInvoked) {
  // A null Destination is not on the list, so this check also keeps it from being dereferenced
  // below.
  if (MayGoTo(Destination.Get())) {
    co_await UnitReference->Move(Destination, UnitReference->FindPath(cellGrid->Cells(), *Destination));
  }
  co_await Ability::Act(cellGrid, isNetworkInvoked);
}

bool MoveAbility::CanPerform(CellGrid& cellGrid) {
  // Asks the unit afresh, because _availableDestinations is only as recent as the last selection.
  return UnitReference->ActionPoints > 0 &&
         !UnitReference->GetAvailableDestinations(cellGrid.Cells()).empty();
}

ActionParams MoveAbility::Encapsulate() const {
  if (!Destination) return {};
  // A plain {} in fmt ignores the locale, and ReadFloat uses the classic one, so both devices read
  // the text alike.
  return {{DestinationXKey, fmt::format("{}", Destination->OffsetCoord.x)},
          {DestinationYKey, fmt::format("{}", Destination->OffsetCoord.y)}};
}

Routine MoveAbility::Apply(Ref<CellGrid> cellGrid, ActionParams actionParams, bool) {
  const std::optional<float> x = ReadFloat(actionParams, DestinationXKey);
  const std::optional<float> y = ReadFloat(actionParams, DestinationYKey);
  // If a coordinate is missing or unreadable there is no destination, and Act does not walk.
  Destination = x && y ? FindCell(cellGrid->Cells(), {*x, *y}) : nullptr;
  co_await RemoteExecute(*cellGrid);
}

bool MoveAbility::IsWellFormed(const ActionParams& actionParams) const {
  return ReadFloat(actionParams, DestinationXKey) && ReadFloat(actionParams, DestinationYKey);
}

void MoveAbility::OnAbilitySelected(CellGrid& cellGrid) {
  UnitReference->CachePaths(cellGrid.Cells());
  _availableDestinations = UnitReference->GetAvailableDestinations(cellGrid.Cells());
  _currentPath.clear();
}

void MoveAbility::Display(CellGrid&) {
  if (UnitReference->ActionPoints <= 0) return;
  for (Cell* cell : _availableDestinations) cell->MarkAsReachable();
}

void MoveAbility::OnUnitClicked(Unit& unit, CellGrid& cellGrid) { SelectIfPlayable(cellGrid, unit); }

void MoveAbility::OnCellClicked(Cell& cell, CellGrid& cellGrid) {
  if (!IsAvailable(&cell)) return cellGrid.Enter<CellGridStateWaitingForInput>();
  Destination = cell;
  // With the path forgotten, a later OnCellDeselected has no steps to mark as reachable again.
  _currentPath.clear();
  StartRoutine(HumanExecute(cellGrid));
}

void MoveAbility::OnCellSelected(Cell& cell, CellGrid& cellGrid) {
  if (!MayGoTo(&cell)) return;
  _currentPath = UnitReference->FindPath(cellGrid.Cells(), cell);
  for (Cell* step : _currentPath) step->MarkAsPath();
}

void MoveAbility::OnCellDeselected(Cell& cell, CellGrid&) {
  if (!MayGoTo(&cell)) return;
  cell.MarkAsReachable();
  for (Cell* step : _currentPath) step->MarkAsReachable();
}

void MoveAbility::CleanUp(CellGrid&) {
  for (Cell* cell : _availableDestinations) cell->UnMark();
}

}  // namespace Hexmarch
