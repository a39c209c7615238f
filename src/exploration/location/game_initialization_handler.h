#pragma once

#include "engine/scene/component.h"
#include "exploration/location/location_permission_handler.h"
#include "exploration/location/location_session.h"

namespace Brinehold {

// Once in a run of the app: asks for the location permission, tries for a first fix, and with it credits
// the finds of a drive and starts the search for places. Exploring is possible from then on.
class GameInitializationHandler final : public Engine::Component {
 public:
  // Made at its first use; it lasts as long as the app.
  static ILocationPermissionHandler& PermissionHandler();

 private:
  void Start() override { Init(); }
  void OnApplicationPause(bool paused) override;

  void Init();
  void OnLocationPermissionPermissionChanged(bool hasGranted);
  void StartAcquiringUserLocation();
  Engine::Routine AcquireCurrentUserLocation();
  static void OnSuccess(Coordinate coordinate);
  static void OnFailed();

  static inline Engine::Ref<ILocationPermissionHandler> _permissionHandler;

  LocationSession _location;
  Engine::RoutineHandle _acquisition;
};

}  // namespace Brinehold
