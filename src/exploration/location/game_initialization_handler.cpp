/*
 * Starts the game once the player's position is known or has proved out of reach. The shared
 * permission handler answers through an event, and a return to the app checks again; a grant by
 * either way starts one routine that opens the location session, takes a fix and ends in OnSuccess
 * or OnFailed. Both of these call OnGameInitialized, so a missing position does not hold up the
 * game.
 */
#include "exploration/location/game_initialization_handler.h"

#include "engine/core/log.h"
#include "platform/device.h"
#include "state/services/api_manager.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"

namespace Brinehold {

using namespace Engine;

ILocationPermissionHandler& GameInitializationHandler::PermissionHandler() {
  if (!_permissionHandler) {
    // Spawned apart from this component and kept across scene changes, since the static reference
    // is shared by later callers.
    auto& handler = Spawn<AndroidLocationPermissionHandler>();
    handler.GetObject().SurviveSceneChanges();
    _permissionHandler = handler;
  }
  return *_permissionHandler;
}

void GameInitializationHandler::Init() {
  if (GameServicesManager::Instance().IsInitialized()) return;

  ILocationPermissionHandler& permission = PermissionHandler();
  // Subscribed before asking, so that an answer cannot arrive unheard.
  permission.OnPermissionChanged.Subscribe(*this,
                                           &GameInitializationHandler::OnLocationPermissionPermissionChanged);
  if (permission.HasGrantedLocationPermission()) {
    StartAcquiringUserLocation();
  } else {
    permission.RequestLocationPermission();
  }
}

// A player who has refused is sent to the device's settings, and comes back here.
void GameInitializationHandler::OnApplicationPause(bool paused) {
  if (!paused) OnLocationPermissionPermissionChanged(PermissionHandler().HasGrantedLocationPermission());
}

void GameInitializationHandler::OnLocationPermissionPermissionChanged(bool hasGranted) {
  if (hasGranted) StartAcquiringUserLocation();
}

void GameInitializationHandler::StartAcquiringUserLocation() {
  // The prompt's answer and a return to the app can both report the same grant; the second finds
  // the routine running and starts nothing.
  if (_acquisition.IsRunning() || GameServicesManager::Instance().IsInitialized()) return;
  _acquisition = StartRoutine(AcquireCurrentUserLocation());
}

Routine GameInitializationHandler::AcquireCurrentUserLocation() {
  if (!CurrentDevice().Location.IsEnabledByUser()) {
    Log::Warning("Location not enabled on device or app does not have permission to access location.");
    OnFailed();
    co_return;
  }

  co_await _location.Open();
  // The fix has to be taken before Close, after which TakeNewFix returns nothing. A service that
  // runs but has no new fix ends in the last branch.
  if (const std::optional<Coordinate> fix = _location.TakeNewFix()) {
    Log::Information("Player Location Acquired: {coords}", fix->ToString());
    OnSuccess(*fix);
  } else if (_location.GetOutcome() == LocationSession::Outcome::TimedOut) {
    Log::Information("Timed out");
    OnFailed();
  } else {
    Log::Warning("Unable to determine device location.");
    OnFailed();
  }
  _location.Close();
}

void GameInitializationHandler::OnSuccess(Coordinate coordinate) {
  GameServicesManager& services = GameServicesManager::Instance();
  services.OnGameInitialized();
  services.HandleOfflineCarExploration(coordinate);
  GeneralServicesManager::GetAPIManager().InitPoiLocationsNearbyUser(coordinate);
}

void GameInitializationHandler::OnFailed() {
  Log::Warning("Failed to retrieve the user's location");
  GameServicesManager::Instance().OnGameInitialized();
}

}  // namespace Brinehold
