/*
 * Builds missions out of the island presets and handles their results. Each mission carries a
 * callback that captures plain ids by value and looks the preset up again when it runs. The
 * callback records the result at once and returns an action that does nothing but show it; an
 * empty action means that there is nothing to show.
 */
#include "missions/saga/saga_missions.h"

#include "missions/saga/region_popup.h"
#include "missions/saga_service.h"
#include "shell/popups/popup_manager.h"
#include "state/data/common_game_assets.h"
#include "state/data/quest_presets.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"
#include "state/util/constants.h"

namespace Brinehold::SagaMissions {
namespace {

using CommonGameAssets::GetMapSagaIslandPreset;

}  // namespace

std::shared_ptr<MapSagaMission> CreateCurrentMission(int islandId, const MapSagaLevelData& level) {
  const int levelId = level.LevelId;
  const auto onCompleted = [islandId, levelId](IMission& mission) {
    return OnCurrentMissionCompleted(static_cast<MapSagaMission&>(mission), islandId, levelId);
  };
  // The region is dereferenced unchecked, so the level's RegionId has to name a region of this
  // same island.
  return std::make_shared<MapSagaMission>(
      level.MissionType,
      level.CreateObjectivesMap(SagaService().GetCurrentIslandLevelResults(islandId, levelId)),
      level.MainObjective.ObjectiveId, onCompleted, islandId, levelId,
      *GetMapSagaIslandPreset(islandId).FindRegion(level.RegionId));
}

Engine::Action OnCurrentMissionCompleted(const MapSagaMission& mission, int islandId, int levelId) {
  // The result is recorded even when no region opens; only the quest progress and the popup depend
  // on one.
  const std::optional<UnlockedRegion> unlocked =
      SagaService().OnMapSagaMissionCompleted(mission, islandId, levelId);
  if (!unlocked) return {};

  GameServicesManager::Instance().GetQuestsService().SetQuestTaskProgress(
      DiscoverQuestPreset::GetDiscoverTaskId(unlocked->SpecialAreaType));
  const MapSagaIslandRegion* region = GetMapSagaIslandPreset(islandId).FindRegion(unlocked->RegionId);
  return [region] {
    PopupManager::Show<RegionPopup>([region](RegionPopup& popup) { popup.ShowPopup(*region); });
  };
}

std::shared_ptr<RuinsMission> CreateRuinsMission(int islandId) {
  const RuinsInfo& ruins = GetMapSagaIslandPreset(islandId).Ruins;
  const auto onCompleted = [islandId](IMission& mission) {
    return OnRuinsMissionCompleted(mission, islandId);
  };
  return std::make_shared<RuinsMission>(RuinsInfo::MissionType, ruins.CreateObjectivesMap(false),
                                        ruins.MainObjective.ObjectiveId, onCompleted, ruins);
}

Engine::Action OnRuinsMissionCompleted(const IMission& mission, int islandId) {
  // A defeat leaves here, before anything is recorded or granted.
  if (!mission.IsObjectiveAchieved(mission.MainObjectiveId())) return {};

  const RuinsInfo& ruins = GetMapSagaIslandPreset(islandId).Ruins;
  // Asked before OnRuinsDefeated records this victory, or a first win would be paid as a repeated
  // one.
  std::vector<Reward> rewards =
      ruins.GetRuinsRewards(SagaService().AreRuinsDefeated(islandId, ruins.RuinsId));
  SagaService().OnRuinsDefeated(islandId, ruins);
  GameServicesManager::Instance().CollectRewards(rewards);
  // The rewards are copied into the action because the local list ends with this call. They are
  // already collected, so the action only displays them.
  return [rewards] { PopupManager::ShowGrantedRewardsView(rewards, {}, Constants::HalfSecond); };
}

}  // namespace Brinehold::SagaMissions
