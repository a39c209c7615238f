/*
 * Declares an attack whose target is held twice: Act strikes the reference, and Encapsulate writes
 * the ID for another device.
 */
#pragma once

#include "missions/grid/abilities/ability.h"

namespace Hexmarch {

// Strikes an enemy in range.
class AttackAbility : public Ability {
 public:
  static constexpr float AttackSeconds = 0.5f;

  // Sets both fields below.
  void Aim(Unit& target);

  Routine Act(Ref<CellGrid> cellGrid, bool isNetworkInvoked) override;
  // Not a pure question: it also refills _inAttackRange.
  bool CanPerform(CellGrid& cellGrid) override;
  ActionParams Encapsulate() const override;
  Routine Apply(Ref<CellGrid> cellGrid, ActionParams actionParams, bool isNetworkInvoked) override;
  bool IsWellFormed(const ActionParams& actionParams) const override;

  void Display(CellGrid& cellGrid) override;
  void OnUnitClicked(Unit& unit, CellGrid& cellGrid) override;
  void OnCellClicked(Cell& cell, CellGrid& cellGrid) override;
  void CleanUp(CellGrid& cellGrid) override;

  Ref<Unit> UnitToAttack;
  int UnitToAttackID = 0;

 private:
  bool CanReach(const Unit& unit) const;

  // As of the last Display or CanPerform; CleanUp unmarks these units.
  UnitList _inAttackRange;
};

}  // namespace Hexmarch
