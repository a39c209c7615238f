/*
 * Runs an ability's action for a human, an AI or a remote player through one shared path. Execute
 * first raises AbilityUsed, then waits for ActBetween, which puts Act between an optional step
 * before it and one after it. The three callers differ in those steps, which mostly switch the
 * grid's state, and in the isNetworkInvoked flag.
 */
#include "missions/grid/abilities/ability.h"

#include <stdexcept>

#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/waits.h"

namespace Hexmarch {

using Engine::NextFrame;

Routine Ability::Execute(Ref<CellGrid> cellGrid, Step preAction, Step postAction, bool isNetworkInvoked) {
  // Comes before the action starts, so Encapsulate describes the ability before Act has changed
  // anything.
  Announce(isNetworkInvoked);
  co_await EndOf(StartRoutine(ActBetween(cellGrid, preAction, postAction, isNetworkInvoked)));
}

Routine Ability::HumanExecute(CellGrid& cellGrid) {
  const auto block = [](CellGrid& grid) { grid.Enter<CellGridStateBlockInput>(); };
  const auto reselect = [this](CellGrid& grid) {
    grid.Enter<CellGridStateAbilitySelected>(UnitReference, UnitReference->OwnAbilities());
  };
  return Execute(cellGrid, block, reselect, false);
}

Routine Ability::AIExecute(CellGrid& cellGrid) {
  const auto deselect = [this](CellGrid& grid) { OnAbilityDeselected(grid); };
  return Execute(cellGrid, nullptr, deselect, false);
}

Routine Ability::RemoteExecute(CellGrid& cellGrid) {
  const auto watch = [](CellGrid& grid) { grid.Enter<CellGridStateRemotePlayerTurn>(); };
  return Execute(cellGrid, watch, nullptr, true);
}

void Ability::Announce(bool isNetworkInvoked) {
  // Without subscribers Encapsulate is not called. The one below throws, so an ability without its
  // own version can still run as long as nobody listens.
  if (!AbilityUsed.HasSubscribers()) return;
  ActionParams params = Encapsulate();
  params[IsNetworkInvokedKey] = FlagText(isNetworkInvoked);
  params[UnitIdKey] = std::to_string(UnitReference->UnitID);
  params[AbilityIdKey] = std::to_string(AbilityID);
  AbilityUsed.Raise(isNetworkInvoked, params);
}

Routine Ability::ActBetween(Ref<CellGrid> cellGrid, Step preAction, Step postAction, bool isNetworkInvoked) {
  if (preAction) preAction(*cellGrid);
  co_await Act(cellGrid, isNetworkInvoked);
  if (postAction) postAction(*cellGrid);
  co_await NextFrame{};
}

Routine Ability::Act(Ref<CellGrid>, bool) { co_await NextFrame{}; }

ActionParams Ability::Encapsulate() const { throw std::logic_error("Encapsulate is not implemented"); }

Routine Ability::Apply(Ref<CellGrid>, ActionParams, bool) {
  throw std::logic_error("Apply is not implemented");
}

UnitList Ability::TargetsFrom(const Cell& cell, const CellGrid& cellGrid) const {
  return UnitReference->AttackableAmong(cellGrid.GetEnemyUnits(*cellGrid.CurrentPlayer()), cell);
}

void Ability::MarkAsTargets(const UnitList& units) {
  for (const Ref<Unit>& unit : units) {
    // Units that are no longer alive are passed over, so a list made before a fight can still be
    // handed in.
    if (IsAlive(unit)) unit->MarkAsReachableEnemy();
  }
}

void Ability::UnMarkAll(const UnitList& units) {
  for (const Ref<Unit>& unit : units) {
    if (IsAlive(unit)) unit->UnMark();
  }
}

}  // namespace Hexmarch
