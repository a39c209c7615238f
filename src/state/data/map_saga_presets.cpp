/*
 * Answers questions about map saga levels, ruins and regions from their loaded presets, without
 * changing them. Objectives are joined with saved results by id, and ruins rewards are filtered
 * before they are rolled.
 */
#include "state/data/map_saga_presets.h"

#include "state/model/rewards_manager.h"
#include "state/util/collections_extensions.h"
#include "state/util/text_extensions.h"

namespace Brinehold {

std::vector<MissionObjective> MapSagaLevelData::GetMissionObjectives() const {
  std::vector<MissionObjective> objectives = {MainObjective};
  objectives.insert(objectives.end(), SideObjectives.begin(), SideObjectives.end());
  return objectives;
}

ObjectivesMap MapSagaLevelData::CreateObjectivesMap(const std::vector<std::string>& levelResults) const {
  ObjectivesMap objectives;
  for (const MissionObjective& objective : GetMissionObjectives()) {
    // Looks up each objective in the results, so a saved id that the level no longer has is
    // ignored.
    objectives[objective.ObjectiveId] = CollectionsExtensions::Contains(levelResults, objective.ObjectiveId);
  }
  return objectives;
}

Engine::Sprite RuinsInfo::ArtifactIcon() const {
  for (const RewardInfo& recipe : Rewards) {
    if (recipe.ItemPreset) return recipe.ItemPreset->ItemIcon;
  }
  return {};
}

std::vector<Reward> RuinsInfo::GetRuinsRewards(bool areAlreadyDefeated) const {
  std::vector<RewardInfo> recipes = Rewards;
  if (areAlreadyDefeated) {
    // Works on the copy, so the preset keeps its goods for other calls.
    std::erase_if(recipes, [](const RewardInfo& recipe) { return recipe.RewardType == RewardType::Item; });
  }
  return RewardsManager::GenerateBaseRewards(recipes, 1);
}

const MapSagaIslandRegion* MapSagaIslandPreset::FindRegion(std::string_view regionId) const {
  for (const MapSagaIslandRegion& region : Regions) {
    // The pointer leads into Regions and lasts only while that vector is unchanged.
    if (TextExtensions::EqualsIgnoreCase(region.RegionId, regionId)) return &region;
  }
  return nullptr;
}

}  // namespace Brinehold
