/*
 * Lets a unit strike one enemy, chosen by a click, by the computer or by parameters from another
 * device. The target is stored first, and Act checks it again before the blow, since reach and
 * action points may have changed by then. The list of enemies in range is refilled by Display and
 * CanPerform, and CleanUp unmarks whoever is on it.
 */
#include "missions/grid/abilities/attack_ability.h"

#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

constexpr char TargetIdKey[] = "target_id";

}  // namespace

void AttackAbility::Aim(Unit& target) {
  UnitToAttack = target;
  UnitToAttackID = target.UnitID;
}

bool AttackAbility::CanReach(const Unit& unit) const {
  return UnitReference->IsUnitAttackable(unit, *UnitReference->GetCell());
}

Routine AttackAbility::Act(Ref<CellGrid> cellGrid, bool isNetworkInvoked) {
  // Without a target in reach only the blow and its pause are skipped; the base Act still runs.
  if (CanPerform(*cellGrid) && UnitToAttack && CanReach(*UnitToAttack)) {
    UnitReference->AttackHandler(*UnitToAttack);
    co_await Engine::Seconds{AttackSeconds};
  }
  co_await Ability::Act(cellGrid, isNetworkInvoked);
}

bool AttackAbility::CanPerform(CellGrid& cellGrid) {
  if (UnitReference->ActionPoints <= 0) return false;
  _inAttackRange = TargetsFrom(*UnitReference->GetCell(), cellGrid);
  return !_inAttackRange.empty();
}

ActionParams AttackAbility::Encapsulate() const { return {{TargetIdKey, std::to_string(UnitToAttackID)}}; }

Routine AttackAbility::Apply(Ref<CellGrid> cellGrid, ActionParams actionParams, bool) {
  const std::optional<int> targetId = ReadInt(actionParams, TargetIdKey);
  // Cleared first, so that a missing ID, or one that matches no unit, leaves no target and Act
  // strikes nobody.
  UnitToAttack = nullptr;
  if (targetId) UnitToAttackID = *targetId;
  for (const Ref<Unit>& unit : cellGrid->Units()) {
    if (unit->UnitID == targetId) UnitToAttack = unit;
  }
  co_await RemoteExecute(*cellGrid);
}

bool AttackAbility::IsWellFormed(const ActionParams& actionParams) const {
  return ReadInt(actionParams, TargetIdKey).has_value();
}

void AttackAbility::Display(CellGrid& cellGrid) {
  _inAttackRange = TargetsFrom(*UnitReference->GetCell(), cellGrid);
  MarkAsTargets(_inAttackRange);
}

void AttackAbility::OnUnitClicked(Unit& unit, CellGrid& cellGrid) {
  // A click on a unit that cannot be attacked is treated as an attempt to select it.
  if (!CanReach(unit)) return SelectIfPlayable(cellGrid, unit);
  Aim(unit);
  StartRoutine(HumanExecute(cellGrid));
}

void AttackAbility::OnCellClicked(Cell&, CellGrid& cellGrid) {
  // The same click may just have sent the unit on its way.
  if (!cellGrid.StateAs<CellGridStateBlockInput>()) cellGrid.Enter<CellGridStateWaitingForInput>();
}

void AttackAbility::CleanUp(CellGrid&) { UnMarkAll(_inAttackRange); }

}  // namespace Hexmarch
