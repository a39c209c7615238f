#pragma once

#include <string>
#include <vector>

#include "state/data/mini_game_settings.h"
#include "state/data/mission_objective.h"
#include "state/model/reward.h"

namespace Brinehold {

// Something that turns up around the ship while the player explores.
struct ExplorationActivityPreset {
  std::string VisualReference;  // The model's address.
  float RewardBonus = 1;

  virtual ~ExplorationActivityPreset() = default;

  // A new roll at every call.
  virtual std::vector<Reward> GetCombinedRewards() const = 0;
};

// An activity that is won by a skill game.
struct IActivityWithMiniGamePreset {
  virtual ~IActivityWithMiniGamePreset() = default;
  virtual const MiniGameSettings& GetMiniGameSettings() const = 0;
};

struct ChestActivityPreset : ExplorationActivityPreset, IActivityWithMiniGamePreset {
  bool IsTreasureChest = false;  // Holds treasure rather than goods.
  HitTargetMiniGameSettings Settings;

  std::vector<Reward> GetCombinedRewards() const override;
  const MiniGameSettings& GetMiniGameSettings() const override { return Settings; }
};

struct SurvivorActivityPreset : ExplorationActivityPreset, IActivityWithMiniGamePreset {
  PowerChargeMiniGameSettings Settings;

  std::vector<Reward> GetCombinedRewards() const override;
  const MiniGameSettings& GetMiniGameSettings() const override { return Settings; }
};

struct FishingSpotActivityPreset : ExplorationActivityPreset {
  std::vector<Reward> GetCombinedRewards() const override;
};

struct PiratesActivityPreset : ExplorationActivityPreset {
  MissionObjective Objective;

  std::vector<Reward> GetCombinedRewards() const override;

  std::string GeneratePirateShipName() const;
  ObjectivesMap CreateObjectivesMap() const { return {{Objective.ObjectiveId, false}}; }
  std::vector<MissionObjective> GetMissionObjectives() const { return {Objective}; }
};

}  // namespace Brinehold
