/*
 * Fills the land board at the start of a mission. SpawnUnits reads the rosters from the mission
 * controller and turns each entry into a Recruit, and CreateUnit places it on a random cell of the
 * right kind. Each placed unit is gathered in _spawned, which is handed over at the end. The order
 * matters, because every unit takes its cell away from those that come later.
 */
#include "missions/land/units/mission_units_generator.h"

#include "engine/scene/world.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/land/board/base_hexagon.h"
#include "missions/land/land_mission_controller.h"
#include "missions/land/objective_conditions.h"
#include "missions/land/sides.h"
#include "missions/land/units/base_unit.h"
#include "missions/land/units/unit_templates.h"
#include "state/data/common_game_assets.h"
#include "state/util/randomizer.h"

namespace Brinehold {

using namespace Engine;

// The cells passed in are ignored, since CreateUnit asks the CellGrid on this same object.
// Objective units come last, so a boss draws from the EnemyUnit cells that the pirates have left.
Hexmarch::UnitList MissionUnitsGenerator::SpawnUnits(const Hexmarch::CellList&) {
  const LandMissionController& controller = *FindFirst<LandMissionController>();
  SpawnPlayerUnits(controller);
  SpawnEnemyUnits(controller.GetEnemyUnitsData());
  for (const MissionObjective& objective : controller.GetCurrentObjectivesData()) {
    SpawnObjectiveUnit(objective.ObjectiveId, controller.GetEnemyUnitsData());
  }
  // Hands the list over and leaves an empty one, so a second call would not return these units
  // again.
  return std::exchange(_spawned, {});
}

void MissionUnitsGenerator::SpawnPlayerUnits(const LandMissionController& controller) {
  for (const auto& [characterClass, seekers] : controller.GetPlayerUnitsData()) {
    for (const CrewMemberStats& stats : seekers) {
      CreateUnit({"Crew" + Enums::GetEnumName(characterClass), UnitTemplates::Crew(characterClass),
                  CellType::PlayerUnit, PlayerIndex, stats});
    }
  }
}

void MissionUnitsGenerator::SpawnEnemyUnits(const LandMissionEnemiesData& enemies) {
  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  const MissionDifficulty difficulty = enemies.EnemiesDifficulty;
  for (const auto& [characterClass, count] : enemies.UnitsAmount) {
    // A count of zero adds nobody. The stats depend on class and difficulty alone, so all pirates
    // of one class start equal.
    for (int i = 0; i < count; ++i) {
      const CrewMemberStats stats{constants.CalculateEnemyUnitHp(characterClass, difficulty),
                                  constants.CalculateEnemyUnitStrength(characterClass, difficulty),
                                  constants.CalculateEnemyUnitDefenceFactor(characterClass, difficulty)};
      CreateUnit({"Pirate" + Enums::GetEnumName(characterClass), UnitTemplates::Pirate(characterClass),
                  CellType::EnemyUnit, EnemyIndex, stats});
    }
  }
}

// An objective gets a unit only if this object holds a matching condition that can watch one.
// Other objectives pass through without effect.
void MissionUnitsGenerator::SpawnObjectiveUnit(const std::string& objectiveId,
                                               const LandMissionEnemiesData& enemies) {
  Ref<IUnitCondition> condition;
  for (const auto& candidate : GetObject().GetAll<IMissionObjectiveCondition>()) {
    // The first usable match wins. While the cast gives null, the search goes on to later
    // conditions with the same id.
    if (!condition && candidate->MissionObjectiveId() == objectiveId)
      condition = candidate.As<IUnitCondition>();
  }
  if (!condition) return;

  const GameConstants& constants = CommonGameAssets::GetGameConstants();
  BaseUnit* unit = nullptr;
  if (objectiveId == MissionObjective::DestroyMainTarget) {
    // Strength is 0 because CreateUnit overwrites the zero that StaticBaseUnit sets in its
    // constructor.
    const CrewMemberStats stats{constants.CalculateFortressHp(enemies.EnemiesDifficulty), 0,
                                constants.CalculateFortressDefenceFactor(enemies.EnemiesDifficulty)};
    unit = CreateUnit({"Fortress", UnitTemplates::Fortress, CellType::Fortress, EnemyIndex, stats});
  } else if (objectiveId == MissionObjective::DefeatBoss) {
    // The boss has a difficulty of its own for hit points and defence, while its strength is one
    // constant for all difficulties.
    const CrewMemberStats stats{constants.CalculateBossHp(enemies.BossDifficulty),
                                constants.LandMissionsBossBaseStrength,
                                constants.CalculateBossDefenceFactor(enemies.BossDifficulty)};
    unit = CreateUnit({"Boss", UnitTemplates::Boss, CellType::EnemyUnit, EnemyIndex, stats});
  }
  // The condition learns of its unit only if a cell was found for it.
  if (unit) condition->SetupUnitCondition(*unit);
}

BaseUnit* MissionUnitsGenerator::CreateUnit(const Recruit& recruit) {
  const Hexmarch::CellGrid& cellGrid = *GetObject().Get<Hexmarch::CellGrid>();
  BaseHexagon* place = Randomizer::GetRandomElement(FreePlaces(cellGrid.Cells(), recruit.Place));
  if (!place) return nullptr;
  // Marked before the next recruit draws, so that two units don't get the same cell.
  place->IsTaken = true;

  BaseUnit& unit = *Instantiate(recruit.Name, _unitsParent.Get(), recruit.Prefab).Get<BaseUnit>();
  unit.GetObject().SetPosition(place->GetObject().Position());
  unit.SetCell(*place);
  unit.PlayerNumber = recruit.PlayerNumber;
  unit.HitPoints = recruit.Stats.health;
  unit.AttackFactor = recruit.Stats.strength;
  unit.DefenceFactor = recruit.Stats.defenceFactor;
  unit.SetDefaultOrientation(cellGrid);
  // Comes after the cell, the side and the stats, so that the overrides of Initialize find them
  // already set.
  unit.Initialize();
  _spawned.emplace_back(unit);
  return &unit;
}

}  // namespace Brinehold
