/*
 * Reports whether the location may be read, by raising OnPermissionChanged from the device's
 * prompt or, for the dummy, after a short delay.
 */
#include "exploration/location/location_permission_handler.h"

#include "engine/tween/tweens.h"
#include "platform/device.h"
#include "state/util/constants.h"

namespace Brinehold {

using namespace Engine;

bool AndroidLocationPermissionHandler::HasGrantedLocationPermission() const {
  return CurrentDevice().Location.HasPermission();
}

void AndroidLocationPermissionHandler::RequestLocationPermission() {
  if (HasGrantedLocationPermission()) {
    // Raised inside the call itself, so a caller must subscribe before it asks.
    OnPermissionChanged.Raise(true);
  } else {
    StartRoutine(Ask());
  }
}

Routine AndroidLocationPermissionHandler::Ask() {
  const PermissionAnswer answer = co_await Completion{CurrentDevice().Location.RequestPermission()};
  OnPermissionChanged.Raise(answer == PermissionAnswer::Granted);
}

void DummyLocationPermissionHandler::RequestLocationPermission() {
  // The delay runs on even when game time is stopped.
  Tweens::DelayedCall(*this, Constants::OneTenthOfSecond, [this] {
    OnPermissionChanged.Raise(true);
  }).IgnoreTimeScale();
}

}  // namespace Brinehold
