#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "state/data/map_saga_presets.h"
#include "state/model/mission.h"

namespace Brinehold {

// Holds the mission of a battle scene, which has exactly one of these, and records what the player achieves.
class MissionController : public Engine::Component {
 public:
  // Called by the launcher when the scene has woken and not yet started. An override calls this one first.
  virtual void InitMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                           std::optional<LandMissionEnemiesData> enemiesData);

  // Null until InitMission.
  const std::shared_ptr<IMission>& CurrentMission() const { return _currentMission; }
  // The main one first.
  const std::vector<MissionObjective>& GetCurrentObjectivesData() const { return _currentObjectivesData; }

  // Ignores an objective that the mission does not have, so a battle may report whatever happens in it.
  void CompleteObjective(const std::string& objectiveId);
  // Records the result, once, as soon as the battle is decided: from then on the game may die on its result
  // or on the way back without losing it.
  void DecideMission();
  bool IsDecided() const { return _isDecided; }
  // Leaves the battle, won, lost or given up, and records the result if it has not been yet. Only the first
  // call counts.
  void OnMissionCompleted();
  // The debug skip: achieves every objective and leaves.
  void TestCompleteMissionSeaBattle();

 private:
  std::shared_ptr<IMission> _currentMission;
  std::vector<MissionObjective> _currentObjectivesData;
  bool _isDecided = false;
  Engine::Action _showResult;  // In the return scene.
  bool _hasEnded = false;
};

}  // namespace Brinehold
