#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/sprite.h"
#include "state/data/mission_objective.h"
#include "state/data/reward_info.h"
#include "state/util/enums.h"
#include "state/util/ordered_map.h"

namespace Brinehold {

// What a region tells when it is won, and the picture quiz that ends it.
struct MapSagaIslandRegionStory {
  static constexpr int AnswerCount = 4;

  std::string Story;
  std::vector<Engine::Sprite> QuizData;  // An answer's id is its position.
  int32_t QuizCorrectAnswerId = 0;
  float RewardBonus = 1;
};

// A run of levels that, once won, opens a plantation or a village.
struct MapSagaIslandRegion {
  std::string RegionId;
  std::string RegionName;
  SpecialArea SpecialAreaInRegion = SpecialArea::Plantation;
  Rarity RegionRarity = Rarity::Common;
  MapSagaIslandRegionStory Story;

  // Of both the model and the picture of its special area.
  const char* SpecialAreaAddress() const {
    return SpecialAreaInRegion == SpecialArea::Village ? "saga/village" : "saga/plantation";
  }
};

struct LandMissionEnemiesData {
  // Every battle map has room for this many enemies and a boss.
  static constexpr int MaxUnits = 6;

  MissionDifficulty EnemiesDifficulty = MissionDifficulty::VeryEasy;
  bool HasBoss = false;
  MissionDifficulty BossDifficulty = MissionDifficulty::VeryEasy;
  OrderedMap<CharacterClassType, int32_t> UnitsAmount;
};

struct MapSagaLevelData {
  static constexpr int StarsPerObjective = 1;

  int32_t LevelId = 0;  // Its position among the island's levels.
  Brinehold::MissionType MissionType = MissionType::SeaBattle;
  std::string RegionId;
  MissionObjective MainObjective;
  std::vector<MissionObjective> SideObjectives;
  std::optional<LandMissionEnemiesData> EnemiesData;  // Only land battles have it.

  int TotalStars() const { return StarsPerObjective * (static_cast<int>(SideObjectives.size()) + 1); }
  bool IsLandMission() const { return MissionType == MissionType::LandBattle; }

  // The main objective, then the others.
  std::vector<MissionObjective> GetMissionObjectives() const;
  // The results are the ids of the objectives achieved so far.
  ObjectivesMap CreateObjectivesMap(const std::vector<std::string>& levelResults) const;
};

// The battle that opens when all of an island's levels are won.
struct RuinsInfo {
  static constexpr Brinehold::MissionType MissionType = MissionType::LandBattle;

  std::string RuinsId;
  std::string RuinsName;
  std::string ViewReference;  // The address of their model.
  MissionObjective MainObjective;
  std::vector<RewardInfo> Rewards;
  LandMissionEnemiesData EnemiesData;

  // The picture of the first goods among the rewards, if there are any.
  Engine::Sprite ArtifactIcon() const;
  ObjectivesMap CreateObjectivesMap(bool isCompleted) const {
    return {{MainObjective.ObjectiveId, isCompleted}};
  }
  std::vector<MissionObjective> GetMissionObjectives() const { return {MainObjective}; }
  // Goods come only with the first victory.
  std::vector<Reward> GetRuinsRewards(bool areAlreadyDefeated) const;
};

struct MapSagaIslandPreset {
  std::string IslandName;
  int32_t StarsRequiredToUnlock = 0;
  std::string MapSagaViewReference;  // The address of the island's model.
  std::vector<MapSagaIslandRegion> Regions;
  std::vector<MapSagaLevelData> Levels;
  RuinsInfo Ruins;

  const MapSagaLevelData& GetMapSagaLevelData(int levelId) const { return Levels.at(levelId); }
  bool HasLevel(int levelId) const { return levelId >= 0 && levelId < static_cast<int>(Levels.size()); }
  bool IsLastLevel(int levelId) const { return levelId == static_cast<int>(Levels.size()) - 1; }
  // Ignores letter case; null when the island has no such region.
  const MapSagaIslandRegion* FindRegion(std::string_view regionId) const;
};

}  // namespace Brinehold
