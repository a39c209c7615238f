/*
 * Decides when a battle ends and for whom. Each check returns a result naming winners and losers,
 * or an empty one while there is nothing to report. A reached objective is first marked through
 * the controller, and closes the game only if it is the main one.
 */
#include "missions/land/objective_conditions.h"

#include "missions/grid/board/cell_grid.h"
#include "missions/land/land_mission_controller.h"
#include "missions/land/sides.h"
#include "missions/land/units/unit_kinds.h"

namespace Brinehold {
namespace {

using Hexmarch::CellGrid;
using Hexmarch::GameResult;

bool HasFighters(const CellGrid& cellGrid, int playerNumber) {
  return std::any_of(cellGrid.Units().begin(), cellGrid.Units().end(), [&](const Ref<Hexmarch::Unit>& unit) {
    return unit->PlayerNumber == playerNumber && !unit.As<StaticBaseUnit>();
  });
}

}  // namespace

void IMissionObjectiveCondition::Init(bool isMainObjective, bool isActive,
                                      LandMissionController& missionController) {
  _missionController = missionController;
  _isActive = isActive;
  _isMainTarget = isMainObjective && isActive;
}

bool IMissionObjectiveCondition::CompleteMission() {
  _missionController->CompleteObjective(_objectiveId);
  return _isMainTarget;
}

GameResult IMissionObjectiveCondition::CheckCondition(CellGrid& cellGrid) {
  if (!_isActive || !IsReached(cellGrid)) return {};
  // Cleared first, so that an objective is reported once although the check is repeated.
  _isActive = false;
  // A side objective yields false with the sides filled in, so the battle goes on.
  return {CompleteMission(), {PlayerIndex}, {EnemyIndex}};
}

bool DefeatAllEnemiesCondition::IsReached(const CellGrid& cellGrid) const {
  return !HasFighters(cellGrid, EnemyIndex);
}

void IUnitCondition::SetupUnitCondition(BaseUnit& unit) {
  _unit = unit;
  _isBound = true;
}

void IUnitCondition::Init(bool isMainObjective, bool isActive, LandMissionController& missionController) {
  // An unbound condition must stay inactive, since IsReached takes an empty unit for a fallen one
  // and would succeed at the first check.
  IMissionObjectiveCondition::Init(isMainObjective, isActive && _isBound, missionController);
}

bool IUnitCondition::IsReached(const CellGrid& cellGrid) const { return !_unit || !cellGrid.Holds(*_unit); }

GameResult PlayerDefeatedCondition::CheckCondition(CellGrid& cellGrid) {
  if (HasFighters(cellGrid, PlayerIndex)) return {};
  return {true, {EnemyIndex}, {PlayerIndex}};
}

}  // namespace Brinehold
