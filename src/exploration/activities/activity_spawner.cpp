/*
 * Runs a routine that waits a random while and then either stores a find, when activities are not
 * interactive, or puts a new activity on the map if there is room. Scheduled and requested
 * activities both pass through Place, which subscribes to their events and lists them. Completion
 * takes an activity off the list, and StopSpawning releases those that are left.
 */
#include "exploration/activities/activity_spawner.h"

#include <cmath>

#include "exploration/activities/random_exploration_activity.h"
#include "state/data/common_game_assets.h"
#include "state/model/car_finds.h"
#include "state/services/crew_service.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/util/randomizer.h"

namespace Brinehold {
namespace {

constexpr float NearbyMinRadius = 25;
constexpr float NearbyMaxRadius = 50;

// The share by which activities come sooner, and more of them.
float NavigationBonus() {
  return GameServicesManager::Instance().GetCrewService().GetSkillValue(
      NavigationSkillType::EfficientNavigation);
}

}  // namespace

void ActivitySpawner::StartSpawning() {
  // Without this, a second call could leave two loops running.
  _randomActivitiesCoroutine.Stop();
  _randomActivitiesCoroutine = StartRoutine(ScheduleNextRandomActivity());
}

void ActivitySpawner::StopSpawning() {
  _randomActivitiesCoroutine.Stop();
  // The list is emptied before the first release, so the loop walks a copy of its own. Release
  // does not raise OnCompleted, so OnActivityCompleted would not clear these entries.
  for (const auto& activity : std::exchange(_currentRandomActivities, {})) {
    if (activity) activity->Release();
  }
}

Engine::Routine ActivitySpawner::ScheduleNextRandomActivity() {
  for (;;) {
    // Drawn anew each round, so a changed skill counts from the next wait on.
    co_await Engine::Seconds{GetRandomActivityInterval()};
    if (!ExplorationObjectBase::AreActivitiesInteractive()) {
      AddRandomActivityToFoundItems();
    } else if (static_cast<int>(_currentRandomActivities.size()) < GetMaxRandomActivitiesCount()) {
      CreateRandomActivityInstance();
    }
  }
}

float ActivitySpawner::GetRandomActivityInterval() const {
  // A bonus of 0.25 turns the default 12 to 28 seconds into 9 to 21.
  return Randomizer::GetRandomNumber(_settings.RandomActivitySpawnInterval) * (1 - NavigationBonus());
}

int ActivitySpawner::GetMaxRandomActivitiesCount() {
  // Rounded up, so a small bonus already adds a place: 0.1 gives 5.5, and so 6.
  return static_cast<int>(std::ceil((NavigationBonus() + 1) * MaxRandomActivitiesCount));
}

void ActivitySpawner::AddRandomActivityToFoundItems() {
  ExplorationService& exploration = GameServicesManager::Instance().GetExplorationService();
  // The run is over, and the map is only waiting to be left.
  if (!exploration.IsCarExplorationModeSelected()) return;

  const RandomActivityType type = CarFinds::DrawRandomActivity();
  exploration.OnRandomActivityFoundDuringCarExploration(type);
  OnActivityFound.Raise(type);
}

void ActivitySpawner::CreateRandomActivityInstance() {
  if (const auto prefab = Randomizer::GetRandomValue(_settings.RandomActivityPrefabs)) {
    Place(prefab, _settings.RandomActivitiesMinSpawnRadius, _settings.RandomActivitiesMaxSpawnRadius);
  }
}

void ActivitySpawner::SpawnRandomActivityNearbyUser(RandomActivityType type) {
  // Throws if the settings have no prefab for the type. The new activity skips the limit but still
  // counts towards it afterwards.
  Place(_settings.RandomActivityPrefabs.at(type), NearbyMinRadius, NearbyMaxRadius);
}

void ActivitySpawner::Place(const ActivitySpawnSettings::Prefab& prefab, float minRadius, float maxRadius) {
  RandomExplorationActivity& activity = prefab(GetObject());
  activity.OnCompleted.Subscribe(*this, &ActivitySpawner::OnActivityCompleted);
  // The activity owns the event that holds this lambda, so the captured reference does not outlive
  // it there.
  activity.OnClicked.Subscribe(*this, [this, &activity] { OnActivityClicked.Raise(activity); });
  activity.OnCreated(Randomizer::GetRandomPositionInTorusShape(minRadius, maxRadius, _ship->Position()),
                     *_ship, CommonGameAssets::AnyTier);
  _currentRandomActivities.emplace_back(activity);
}

void ActivitySpawner::OnActivityCompleted(RandomExplorationActivity& activity) {
  std::erase(_currentRandomActivities, &activity);
}

}  // namespace Brinehold
