#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "state/util/enums.h"

namespace Brinehold {

class RandomExplorationActivity;

struct ActivitySpawnSettings {
  using Prefab = std::function<RandomExplorationActivity&(Engine::Object& parent)>;

  // The ring around the ship, in metres.
  float RandomActivitiesMinSpawnRadius = 70;
  float RandomActivitiesMaxSpawnRadius = 115;
  std::pair<float, float> RandomActivitySpawnInterval{12, 28};  // Seconds.
  std::map<RandomActivityType, Prefab> RandomActivityPrefabs{};
};

// Every so often puts an activity on the water around the ship or, while the car drives, notes a find.
class ActivitySpawner final : public Engine::Component {
 public:
  static constexpr int MaxRandomActivitiesCount = 5;  // Before the captain's skill.

  ActivitySpawner(Engine::Object& ship, ActivitySpawnSettings settings)
      : _ship(ship), _settings(std::move(settings)) {}

  void StartSpawning();
  // Also takes all activities off the map.
  void StopSpawning();
  // Close by, whatever the mode and however many there are.
  void SpawnRandomActivityNearbyUser(RandomActivityType type);

  const std::vector<Engine::Ref<RandomExplorationActivity>>& CurrentRandomActivities() const {
    return _currentRandomActivities;
  }

  Engine::Event<RandomExplorationActivity&> OnActivityClicked;
  // A find has been stored for the driver.
  Engine::Event<RandomActivityType> OnActivityFound;

 private:
  Engine::Routine ScheduleNextRandomActivity();
  float GetRandomActivityInterval() const;
  static int GetMaxRandomActivitiesCount();
  void AddRandomActivityToFoundItems();
  void CreateRandomActivityInstance();
  void Place(const ActivitySpawnSettings::Prefab& prefab, float minRadius, float maxRadius);
  void OnActivityCompleted(RandomExplorationActivity& activity);

  Engine::Ref<Engine::Object> _ship;
  ActivitySpawnSettings _settings;
  std::vector<Engine::Ref<RandomExplorationActivity>> _currentRandomActivities;
  Engine::RoutineHandle _randomActivitiesCoroutine;
};

}  // namespace Brinehold
