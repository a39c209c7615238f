/*
 * Keeps two lists of raised islands, one for points of interest and one for anchors, in step with
 * the ship. Once the player controller reports that it is initialized, Explore sets up the
 * activities, reads the points and then loops, dropping islands left behind and raising those that
 * have come near. New points and new anchors also raise islands between rounds, through their
 * events. Both lists use the same spawn distance and are searched by location id, so a place gets
 * no second island of its kind while the first stands.
 */
#include "exploration/exploration_manager.h"

#include "exploration/islands/anchor_island.h"
#include "exploration/islands/island.h"
#include "exploration/islands/island_visibility_handler.h"
#include "exploration/player/player_controller.h"
#include "state/model/island_location.h"
#include "state/services/api_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/location_handler.h"
#include "state/util/constants.h"
#include "state/util/scenebit_extensions.h"

namespace Brinehold {
namespace {

using namespace Engine;

ExplorationService& Explorations() { return GameServicesManager::Instance().GetExplorationService(); }

// Serves both kinds of island and gives a null Ref when none in the list belongs to the location.
// The spawning methods rely on that null to know that a place is still free.
template <typename Kind>
Ref<IslandBase> FindIsland(const std::vector<Ref<Kind>>& islands, const std::string& locationId) {
  for (const Ref<Kind>& island : islands) {
    if (island->IsIslandOfLocation(locationId)) return island;
  }
  return nullptr;
}

// An island stays for as long as its popup is open, however far the ship has gone.
template <typename Kind>
void ReleaseDistantIslands(std::vector<Ref<Kind>>& islands, const Object& ship) {
  std::erase_if(islands, [&](const Ref<Kind>& island) {
    const bool isLeftBehind = !island->IsBeingVisited() &&
                              ScenebitExtensions::IsFarEnoughToTarget(ship, island->GetObject().Position(),
                                                                      Constants::IslandSpawnDistance);
    // Releasing inside the predicate works because erase_if asks it exactly once for each element,
    // while the Ref is still in the list.
    if (isLeftBehind) island->Release();
    return isLeftBehind;
  });
}

}  // namespace

ExplorationManager::ExplorationManager(PlayerController& playerController, ActivitySpawnSettings activities)
    : _playerController(playerController), _activitySettings(std::move(activities)) {}

bool ExplorationManager::AreActivitiesInteractive() {
  return ExplorationObjectBase::AreActivitiesInteractive();
}

void ExplorationManager::Assemble() {
  // The settings are moved into the spawner, so _activitySettings is spent after this line and
  // must not be read again.
  _activities = Spawn<ActivitySpawner>(&GetObject(), PlayerShip(), std::move(_activitySettings));
  _locationHandler = GetObject().Add<RealtimeLocationHandler>();
}

void ExplorationManager::Awake() {
  RealtimeLocationHandler::Init(_playerController->GetMapView());
  IslandVisibilityHandler::MeetOnlyTheShip();
  _playerController->OnInitialized.Subscribe(*this, [this] { StartRoutine(Explore()); });
  // Subscribed here and not in Explore, so an anchor created during the opening two seconds is not
  // missed.
  Explorations().OnAnchorLocationCreated.Subscribe(*this,
                                                   &ExplorationManager::InitNearbyAnchorLocationIslands);
}

Routine ExplorationManager::Explore() {
  co_await Constants::TwoSecondsInterval;
  InitExplorationActivities();
  ReadPoiLocations();
  // The points known by now have just been read. From here on the event reads them again and
  // raises islands at once, but releases none; that is left to the loop.
  GeneralServicesManager::GetAPIManager().OnPoiLocationsAdded.Subscribe(*this, [this] {
    ReadPoiLocations();
    InitNearbyPoiLocationIslands();
  });

  for (;;) {
    UpdatePoiLocationIslands();
    UpdateAnchorLocationIslands();
    // A moving ship can therefore wait up to about ten seconds for an island to be raised or
    // released.
    co_await RealSeconds{Constants::TenSeconds};
  }
}

void ExplorationManager::InitExplorationActivities() {
  // With no mode selected the spawner is told to stop, not merely left unstarted.
  if (Explorations().SelectedExplorationMode()) {
    _activities->StartSpawning();
  } else {
    _activities->StopSpawning();
  }
}

void ExplorationManager::ReadPoiLocations() {
  // Replaces the whole list. An island already raised stays even if its point is no longer listed,
  // until the ship has left it behind.
  _poiLocations = GeneralServicesManager::GetAPIManager().GetCurrentPoiLocations(MinKilometresBetweenIslands);
}

void ExplorationManager::UpdatePoiLocationIslands() {
  ReleaseDistantIslands(_currentNearbyIslands, PlayerShip());
  InitNearbyPoiLocationIslands();
}

void ExplorationManager::UpdateAnchorLocationIslands() {
  ReleaseDistantIslands(_currentNearbyAnchorIslands, PlayerShip());
  InitNearbyAnchorLocationIslands();
}

void ExplorationManager::InitNearbyPoiLocationIslands() {
  for (const POILocation& point : _poiLocations) {
    const std::optional<Vec3> position = FindNearbyPosition(point.GetCoordinate());
    // These two tests make the method repeatable: a distant place is skipped, and so is one that
    // already has its island. The loop and the event can both call it without doubling anything.
    if (!position || FindIsland(_currentNearbyIslands, point.LocationId)) continue;
    auto& island = Spawn<Island>(&GetObject());
    island.OnIslandCreated(point, *position, PlayerShip(), AreActivitiesInteractive());
    _currentNearbyIslands.emplace_back(island);
  }
}

void ExplorationManager::InitNearbyAnchorLocationIslands() {
  // Anchors are read from the exploration each time and not kept in a copy, so a new one is seen
  // without a separate read. The tests are those used for the points, but against the anchors' own
  // list.
  for (const auto& anchor : Explorations().GetExploration().AnchorLocations()) {
    const std::optional<Vec3> position = FindNearbyPosition(anchor->Location());
    if (!position || FindIsland(_currentNearbyAnchorIslands, anchor->LocationId())) continue;
    auto& island = Spawn<AnchorIsland>(&GetObject());
    island.OnAnchorIslandCreated(anchor, *position, PlayerShip());
    _currentNearbyAnchorIslands.emplace_back(island);
  }
}

std::optional<Vec3> ExplorationManager::FindNearbyPosition(Coordinate place) {
  const Vec3 position = GetIslandPosition(place);
  if (!ScenebitExtensions::IsCloseEnoughToTarget(PlayerShip(), position, Constants::IslandSpawnDistance)) {
    return std::nullopt;
  }
  return position;
}

Vec3 ExplorationManager::GetIslandPosition(Coordinate place) const {
  return _locationHandler->CoordinateToScene(place);
}

Object& ExplorationManager::PlayerShip() { return _playerController->GetObject(); }

Vec3 ExplorationManager::BeforeDockPosition() { return _playerController->BeforeDockPosition(); }

// Answers only for islands standing now: a known place too far from the ship to have one gives
// nullopt. Points of interest are searched before anchors.
std::optional<Vec3> ExplorationManager::FindPlacedIsland(const std::string& locationId) {
  Ref<IslandBase> island = FindIsland(_currentNearbyIslands, locationId);
  if (!island) island = FindIsland(_currentNearbyAnchorIslands, locationId);
  if (!island) return std::nullopt;
  return island->GetObject().Position();
}

}  // namespace Brinehold
