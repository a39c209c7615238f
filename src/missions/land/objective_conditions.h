#pragma once

#include <string>

#include "missions/grid/rules/game_end_condition.h"
#include "state/data/mission_objective.h"

namespace Brinehold {

class BaseUnit;
class LandMissionController;

// Watches one objective. Reaching it marks it in the mission, and wins the battle if it is the main one.
// Until Init it reports nothing.
class IMissionObjectiveCondition : public Hexmarch::GameEndCondition {
 public:
  const std::string& MissionObjectiveId() const { return _objectiveId; }
  bool IsActive() const { return _isActive; }
  bool IsMainTarget() const { return _isMainTarget; }

  virtual void Init(bool isMainObjective, bool isActive, LandMissionController& missionController);
  // Marks the objective, and says whether that ends the battle.
  bool CompleteMission();

  Hexmarch::GameResult CheckCondition(Hexmarch::CellGrid& cellGrid) final;

 protected:
  explicit IMissionObjectiveCondition(std::string objectiveId) : _objectiveId(std::move(objectiveId)) {}
  virtual bool IsReached(const Hexmarch::CellGrid& cellGrid) const = 0;

 private:
  std::string _objectiveId;
  Engine::Ref<LandMissionController> _missionController;
  bool _isActive = false;
  bool _isMainTarget = false;
};

// A fortress or a chest need not fall for it.
class DefeatAllEnemiesCondition final : public IMissionObjectiveCondition {
 public:
  DefeatAllEnemiesCondition() : IMissionObjectiveCondition(MissionObjective::DefeatAllEnemies) {}

 private:
  bool IsReached(const Hexmarch::CellGrid& cellGrid) const override;
};

// An objective that is reached when one unit falls. With no unit bound it stays inactive.
class IUnitCondition : public IMissionObjectiveCondition {
 public:
  void SetupUnitCondition(BaseUnit& unit);
  void Init(bool isMainObjective, bool isActive, LandMissionController& missionController) override;

 protected:
  using IMissionObjectiveCondition::IMissionObjectiveCondition;

 private:
  bool IsReached(const Hexmarch::CellGrid& cellGrid) const override;

  Engine::Ref<Hexmarch::Unit> _unit;
  bool _isBound = false;
};

class DestroyMainTargetCondition final : public IUnitCondition {
 public:
  DestroyMainTargetCondition() : IUnitCondition(MissionObjective::DestroyMainTarget) {}
};

class DefeatBossCondition final : public IUnitCondition {
 public:
  DefeatBossCondition() : IUnitCondition(MissionObjective::DefeatBoss) {}
};

// For a map with a ChestUnit. The buried CollectableChest marks the same objective by itself.
class FindHiddenChestCondition final : public IUnitCondition {
 public:
  FindHiddenChestCondition() : IUnitCondition(MissionObjective::FindHiddenChest) {}
};

// The battle is lost with the player's last unit.
class PlayerDefeatedCondition final : public Hexmarch::GameEndCondition {
 public:
  Hexmarch::GameResult CheckCondition(Hexmarch::CellGrid& cellGrid) override;
};

}  // namespace Brinehold
