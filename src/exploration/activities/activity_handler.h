#pragma once

#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "exploration/activities/activity_spawner.h"
#include "shell/toasts/notification_info.h"

namespace Brinehold {

class IMission;
class MiniGamesManager;
class PirateShip;
struct ExplorationActivityPreset;

// Leads from a tapped activity to its game or its battle, and from there to the rewards.
class ActivityHandler final : public Engine::Component {
 public:
  ActivityHandler(ActivitySpawner& spawner, MiniGamesManager& miniGamesManager);

  // All four kinds, for the spawner.
  static ActivitySpawnSettings AllActivities();
  // The toast for a find that is made while driving.
  static std::optional<NotificationInfo> GetActivitiesNotificationInfo(RandomActivityType type);
  // Takes a survivor aboard, and reveals the rewards.
  static void OnActivityRewardsReceived(const ExplorationActivityPreset& preset);
  static std::shared_ptr<IMission> CreatePirateMission(const PirateShip& ship);

 private:
  void Awake() override;

  void OnRandomActivityClicked(RandomExplorationActivity& activity);
  static Engine::Action OnPirateMissionCompleted(IMission& mission);

  Engine::Ref<ActivitySpawner> _spawner;
  Engine::Ref<MiniGamesManager> _miniGamesManager;
};

}  // namespace Brinehold
