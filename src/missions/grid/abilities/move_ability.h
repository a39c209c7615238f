#pragma once

#include "missions/grid/abilities/ability.h"

namespace Hexmarch {

// Walks to a cell within the unit's movement points, as long as it has not spent its action.
class MoveAbility : public Ability {
 public:
  // As found by the last OnAbilitySelected.
  const CellList& AvailableDestinations() const { return _availableDestinations; }
  bool IsAvailable(const Cell* cell) const;

  Routine Act(Ref<CellGrid> cellGrid, bool isNetworkInvoked) override;
  bool CanPerform(CellGrid& cellGrid) override;
  ActionParams Encapsulate() const override;
  Routine Apply(Ref<CellGrid> cellGrid, ActionParams actionParams, bool isNetworkInvoked) override;
  bool IsWellFormed(const ActionParams& actionParams) const override;

  void OnAbilitySelected(CellGrid& cellGrid) override;
  void Display(CellGrid& cellGrid) override;
  void OnUnitClicked(Unit& unit, CellGrid& cellGrid) override;
  void OnCellClicked(Cell& cell, CellGrid& cellGrid) override;
  void OnCellSelected(Cell& cell, CellGrid& cellGrid) override;
  void OnCellDeselected(Cell& cell, CellGrid& cellGrid) override;
  void CleanUp(CellGrid& cellGrid) override;

  Ref<Cell> Destination;

 private:
  bool MayGoTo(const Cell* cell) const;

  CellList _availableDestinations;
  CellList _currentPath;  // To the cell under the pointer.
};

}  // namespace Hexmarch
