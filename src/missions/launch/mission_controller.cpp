/*
 * Keeps the mission's state through a battle and passes its outcome to the launcher. Deciding and
 * leaving each have a flag, so repeated calls do nothing more.
 */
#include "missions/launch/mission_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "missions/launch/missions_launcher.h"

namespace Brinehold {

void MissionController::InitMission(std::shared_ptr<IMission> mission,
                                    std::vector<MissionObjective> objectives,
                                    std::optional<LandMissionEnemiesData> /*enemiesData*/) {
  _currentMission = std::move(mission);
  _currentObjectivesData = std::move(objectives);
}

void MissionController::CompleteObjective(const std::string& objectiveId) {
  if (!_currentMission) return;
  ObjectivesMap& objectives = _currentMission->Objectives();
  // The lookup comes first because indexing a map with an unknown id would insert it as a new
  // objective.
  if (objectives.contains(objectiveId)) objectives[objectiveId] = true;
}

void MissionController::DecideMission() {
  // The mission is tested first, so a call before InitMission does not use up the flag.
  if (!_currentMission || std::exchange(_isDecided, true)) return;
  _showResult = MissionsLauncher::CompleteCurrentMission(*_currentMission);
}

void MissionController::OnMissionCompleted() {
  if (!_currentMission) {
    Engine::Log::Warning("A battle without a mission has nowhere to return to");
    return;
  }
  // Fills _showResult, unless an earlier call did, before it is moved out below.
  DecideMission();
  if (!std::exchange(_hasEnded, true)) {
    MissionsLauncher::OnMissionCompleted(_currentMission, std::move(_showResult));
  }
}

void MissionController::TestCompleteMissionSeaBattle() {
  if (!_currentMission || _hasEnded) return;
  for (auto& [objectiveId, isAchieved] : _currentMission->Objectives()) isAchieved = true;
  OnMissionCompleted();
}

}  // namespace Brinehold
