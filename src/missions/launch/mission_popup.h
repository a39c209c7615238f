#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "missions/launch/mission_objective_tile.h"
#include "shell/kit/tile_list.h"
#include "shell/popups/popup.h"
#include "state/data/map_saga_presets.h"
#include "state/model/mission.h"

namespace Brinehold {

// The briefing before every battle. Its button checks and takes what the mission costs, and launches it.
class MissionPopup final : public Popup {
 public:
  static constexpr PopupType Type = PopupType::Mission;

  MissionPopup() : Popup(Type) {}
  void Build(Kit& ui);
  // The main objective comes first. Only land battles have enemies.
  void ShowPopup(std::shared_ptr<IMission> mission, std::vector<MissionObjective> objectives,
                 std::optional<LandMissionEnemiesData> enemiesData = std::nullopt);
  void LaunchMission();

  static void ShowExtraEnergyPopup();

 private:
  void BuildPicture(Kit& ui);
  void BuildLaunchButton(Kit& ui);
  void ShowCost();

  bool UsesAmmo() const;
  // Each tells the player what is missing.
  bool CheckAmmo();
  bool CheckCrew() const;
  bool CheckEnergy() const;

  Ref<Ui::Image> _missionIcon;
  Ref<IconText> _missionKind;
  TileList<MissionObjectiveTile> _objectiveTiles;
  Ref<PushButton> _launchMissionButton;
  Ref<IconText> _cost;

  std::shared_ptr<IMission> _currentMission;
  std::vector<MissionObjective> _missionObjectivesData;
  std::optional<LandMissionEnemiesData> _landMissionEnemiesData;
};

}  // namespace Brinehold
