/*
 * Turns a click on an activity into what it leads to: a mini-game, the fishing game or the popup
 * of a pirate mission. Awake hooks up two events of the spawner, one for clicks, which are sent on
 * by the concrete type of the activity, and one for finds, which become toasts. Results come back
 * through static functions that take a preset or a mission, and not the activity itself.
 */
#include "exploration/activities/activity_handler.h"

#include "engine/scene/world.h"
#include "exploration/activities/fishing_spot.h"
#include "exploration/activities/floating_chest.h"
#include "exploration/activities/pirate_ship.h"
#include "exploration/activities/survivor.h"
#include "exploration/mini_games/mini_games_manager.h"
#include "exploration/player/player_controller.h"
#include "missions/launch/mission_popup.h"
#include "shell/popups/popup_manager.h"
#include "shell/toasts/game_notifications_controller.h"
#include "state/data/activity_presets.h"
#include "state/model/mission.h"
#include "state/model/quest_node.h"
#include "state/services/game_services_manager.h"
#include "state/services/quests_service.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr char PiratesTargetId[] = "pirates";
constexpr float BootyDelaySeconds = 1;

// Returns the base type so that the different kinds fit into one map. The table holds the function
// itself, so nothing is spawned until the spawner calls it.
template <typename Activity>
RandomExplorationActivity& Prefab(Object& parent) {
  return Spawn<Activity>(&parent);
}

}  // namespace

ActivityHandler::ActivityHandler(ActivitySpawner& spawner, MiniGamesManager& miniGamesManager)
    : _spawner(spawner), _miniGamesManager(miniGamesManager) {}

ActivitySpawnSettings ActivityHandler::AllActivities() {
  return {.RandomActivityPrefabs = {{RandomActivityType::FloatingChest, Prefab<FloatingChest>},
                                    {RandomActivityType::Survivor, Prefab<Survivor>},
                                    {RandomActivityType::PirateShip, Prefab<PirateShip>},
                                    {RandomActivityType::FishingSpot, Prefab<FishingSpot>}}};
}

void ActivityHandler::Awake() {
  _spawner->OnActivityClicked.Subscribe(*this, &ActivityHandler::OnRandomActivityClicked);
  _spawner->OnActivityFound.Subscribe(*this, [](RandomActivityType type) {
    if (const auto info = GetActivitiesNotificationInfo(type))
      GameNotificationsController::Instance().ShowNotification(*info);
  });
}

std::optional<NotificationInfo> ActivityHandler::GetActivitiesNotificationInfo(RandomActivityType type) {
  switch (type) {
    case RandomActivityType::FloatingChest:
      return FloatingChest::ChestNotificationInfo();
    case RandomActivityType::Survivor:
      return Survivor::SurvivorNotificationInfo();
    case RandomActivityType::FishingSpot:
      return FishingSpot::FishingNotificationInfo();
    // A pirate ship ends up here, so finding one shows no toast.
    default:
      return std::nullopt;
  }
}

void ActivityHandler::OnRandomActivityClicked(RandomExplorationActivity& activity) {
  // The activity switched its interaction off before it raised the click. Without switching it on
  // again here, it could not be tapped later.
  if (FindFirst<PlayerController>()->IsPositionLocked()) {
    // The ship is at the bay or in a game: the activity keeps for later.
    activity.SetInteractionState(true);
  } else if (auto* withMiniGame = dynamic_cast<ExplorationActivityWithMiniGame*>(&activity)) {
    // The cast to the shared base catches both the chest and the survivor.
    _miniGamesManager->LaunchMiniGame(*withMiniGame, OnActivityRewardsReceived);
  } else if (auto* spot = dynamic_cast<FishingSpot*>(&activity)) {
    spot->OnFishingSpotClicked();
  } else if (const auto* ship = dynamic_cast<PirateShip*>(&activity)) {
    // Mission and objectives are made now and held by the lambda in place of the ship, which may
    // have been released by the time the popup runs it.
    PopupManager::Show<MissionPopup>(
        *this, [mission = CreatePirateMission(*ship), objectives = ship->GetMissionObjectives()](
                   MissionPopup& popup) { popup.ShowPopup(mission, objectives); });
  }
}

void ActivityHandler::OnActivityRewardsReceived(const ExplorationActivityPreset& preset) {
  GameServicesManager& services = GameServicesManager::Instance();
  // The order matters: a quest survivor is tried only for a survivor's preset, and SurvivorRescued
  // is called only if that try fails. A chest's preset fails the cast, so neither call is made.
  if (dynamic_cast<const SurvivorActivityPreset*>(&preset) && !services.TryRescueQuestSurvivor()) {
    services.SurvivorRescued();
  }
  PopupManager::ShowRewardsView(preset.GetCombinedRewards());
}

std::shared_ptr<IMission> ActivityHandler::CreatePirateMission(const PirateShip& ship) {
  const PiratesActivityPreset& preset = ship.ActivityPreset();
  return std::make_shared<PirateShipMission>(preset.CreateObjectivesMap(), preset.Objective.ObjectiveId,
                                             preset, OnPirateMissionCompleted);
}

// An unfinished mission, or one of another type, gives an empty action and changes neither quest
// nor rewards.
Action ActivityHandler::OnPirateMissionCompleted(IMission& mission) {
  const auto* battle = dynamic_cast<PirateShipMission*>(&mission);
  if (!battle || !battle->IsMissionCompleted()) return {};
  GameServicesManager& services = GameServicesManager::Instance();
  services.GetQuestsService().SetQuestTaskProgress(QuestNode::GetBattleTaskId(PiratesTargetId));
  // Combined once and kept, so that the view shows the same list that was collected.
  std::vector<Reward> booty = battle->GetPiratesActivityPreset().GetCombinedRewards();
  // Collected at once, so the booty does not depend on the returned action, which only shows it.
  services.CollectRewards(booty);
  return [booty] { PopupManager::ShowGrantedRewardsView(booty, {}, BootyDelaySeconds); };
}

}  // namespace Brinehold
