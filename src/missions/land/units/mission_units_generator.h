#pragma once

#include "missions/grid/units/unit_generators.h"
#include "state/data/crew_member_preset.h"
#include "state/data/land_battle_presets.h"

namespace Brinehold {

class BaseUnit;
class LandMissionController;
struct LandMissionEnemiesData;

// Puts the mission's units on random places of their kind: the player's seekers, the enemies, and the
// fortress or boss that an objective needs. Whoever finds no free place stays out of the battle.
class MissionUnitsGenerator final : public Engine::Component, public Hexmarch::IUnitGenerator {
 public:
  explicit MissionUnitsGenerator(Engine::Object& unitsParent) : _unitsParent(unitsParent) {}

  Hexmarch::UnitList SpawnUnits(const Hexmarch::CellList& cells) override;

 private:
  struct Recruit {
    std::string Name;
    Engine::Template Prefab;
    CellType Place;
    int PlayerNumber;
    CrewMemberStats Stats;
  };

  void SpawnPlayerUnits(const LandMissionController& controller);
  void SpawnEnemyUnits(const LandMissionEnemiesData& enemies);
  void SpawnObjectiveUnit(const std::string& objectiveId, const LandMissionEnemiesData& enemies);
  // Null when no place is free.
  BaseUnit* CreateUnit(const Recruit& recruit);

  Engine::Ref<Engine::Object> _unitsParent;
  Hexmarch::UnitList _spawned;
};

}  // namespace Brinehold
