#pragma once

#include "engine/assets/asset_handle.h"
#include "missions/grid/rules/game_end_condition.h"
#include "missions/launch/mission_controller.h"
#include "state/data/crew_member_preset.h"
#include "state/data/land_battle_presets.h"

namespace Brinehold {

class CameraMovementController;
class LandBattleHud;
class LandMissionCompletedView;
class LandMissionFailedView;

// Runs a land battle: loads a map, starts the board, ties it to the mission's objectives and shows the
// result.
class LandMissionController final : public MissionController {
 public:
  struct Parts {
    std::vector<const LandMapPreset*> Maps;  // One is drawn for each battle.
    Engine::Ref<CameraMovementController> Camera;
    Engine::Ref<LandBattleHud> Hud;
    Engine::Ref<LandMissionCompletedView> CompletedView;
    Engine::Ref<LandMissionFailedView> FailedView;
  };

  explicit LandMissionController(Parts parts);

  void InitMission(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                   std::optional<LandMissionEnemiesData> enemiesData) override;

  // The player's seekers by class, in the order of hiring.
  OrderedMap<CharacterClassType, std::vector<CrewMemberStats>> GetPlayerUnitsData() const;
  const LandMissionEnemiesData& GetEnemyUnitsData() const { return _landMissionEnemiesData; }

  // Shows what has been achieved, and offers to leave with that.
  void FinishMission();
  void EndMission() { OnMissionCompleted(); }

 private:
  void Awake() override;
  Engine::Routine LoadMap();
  Engine::Routine SetUpBattle();
  void SetUpConditions();
  void HideChest();
  void OnGameEnded(const Hexmarch::GameEndedArgs& args);
  Engine::Routine ShowResult(bool isVictory);

  Parts _parts;
  LandMissionEnemiesData _landMissionEnemiesData;
  Engine::InstanceHandle _handle;
  Engine::Ref<Hexmarch::CellGrid> _cellGrid;
};

}  // namespace Brinehold
