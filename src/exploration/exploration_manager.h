#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "exploration/activities/activity_spawner.h"
#include "screens/quests/quest_map.h"
#include "state/model/poi_location.h"

namespace Brinehold {

class AnchorIsland;
class ILocationHandler;
class Island;
class PlayerController;

// Drives the exploration map. Two seconds after the first fix it raises the islands around the ship and sets
// the activities going; from then on it keeps the islands up with the ship.
class ExplorationManager final : public Engine::Component, public IQuestMap {
 public:
  static constexpr double MinKilometresBetweenIslands = 1;

  ExplorationManager(PlayerController& playerController, ActivitySpawnSettings activities);

  static bool AreActivitiesInteractive();

  const std::vector<Engine::Ref<Island>>& CurrentlyNearbyIslands() const { return _currentNearbyIslands; }
  const std::vector<Engine::Ref<AnchorIsland>>& CurrentNearbyAnchorIslands() const {
    return _currentNearbyAnchorIslands;
  }
  const ILocationHandler& LocationHandler() const { return *_locationHandler; }
  Engine::Vec3 GetIslandPosition(Coordinate place) const;
  ActivitySpawner& Activities() const { return *_activities; }

  Engine::Object& PlayerShip() override;
  Engine::Vec3 BeforeDockPosition() override;
  std::optional<Engine::Vec3> FindPlacedIsland(const std::string& locationId) override;
  Engine::Vec3 ToScenePosition(Coordinate coordinate) override { return GetIslandPosition(coordinate); }

 private:
  void Assemble() override;
  void Awake() override;

  Engine::Routine Explore();
  void InitExplorationActivities();
  void ReadPoiLocations();
  void InitNearbyPoiLocationIslands();
  void InitNearbyAnchorLocationIslands();
  void UpdatePoiLocationIslands();
  void UpdateAnchorLocationIslands();
  // Its position, if the place is near enough to the ship to have an island.
  std::optional<Engine::Vec3> FindNearbyPosition(Coordinate place);

  Engine::Ref<PlayerController> _playerController;
  ActivitySpawnSettings _activitySettings;
  Engine::Ref<ActivitySpawner> _activities;
  Engine::Ref<ILocationHandler> _locationHandler;
  // Thinning the points out is slow, so it is done only when there are new ones.
  std::vector<POILocation> _poiLocations;
  std::vector<Engine::Ref<Island>> _currentNearbyIslands;
  std::vector<Engine::Ref<AnchorIsland>> _currentNearbyAnchorIslands;
};

}  // namespace Brinehold
