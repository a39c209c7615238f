/*
 * Turns location fixes or joystick input into a target on the map and lets the ship chase it. The
 * UpdateGpsLocation routine feeds UpdatePlayerLocation, which moves _targetMapPosition but not the
 * ship; Update then brings the ship nearer frame by frame unless it is locked. The target can keep
 * moving during a lock, so an unlocked ship may have ground to make up.
 */
#include "exploration/player/player_controller.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "exploration/car/activity_detector.h"
#include "exploration/mini_games/mini_game_stage.h"
#include "exploration/player/joystick.h"
#include "exploration/player/player_ship.h"
#include "platform/device.h"
#include "state/save/stowkey_save_manager.h"
#include "state/services/api_manager.h"
#include "state/services/exploration_service.h"
#include "state/services/game_services_manager.h"
#include "state/services/general_services_manager.h"
#include "state/services/location_handler.h"
#include "state/services/player_service.h"
#include "state/util/constants.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr float PathLookAhead = 0.1f;

PlayerService& Players() { return GameServicesManager::Instance().GetPlayerService(); }

}  // namespace

void PlayerController::Assemble() {
  _playerShip = GetObject().GetOrAdd<PlayerShip>();
  _miniGameStage = Spawn<MiniGameStage>(&GetObject());
}

void PlayerController::Start() {
  _lastLocation = Players().GetPlayer().LastLocation();
  _targetMapPosition = _currentMapPosition = GetObject().Position();
  StartRoutine(UpdateGpsLocation());

  _activityDetector = Spawn<ActivityDetector>(&GetObject());
  GameServicesManager::Instance().GetExplorationService().OnCarExplorationStateChanged.Subscribe(
      *this, [this](CarExplorationState) { _activityDetector->Setup(); });
}

Coordinate PlayerController::ShipLocation() const {
  return _chartglassMapView->SceneToLatLng(GetObject().Position());
}

bool PlayerController::IsLocationServiceInitializing() const {
  return CurrentDevice().Location.Status() == LocationStatus::Initializing;
}

Routine PlayerController::UpdateGpsLocation() {
  // Waiting a frame lets Start finish first, so a refusal below cannot raise OnLocationFailed in
  // the middle of it.
  co_await NextFrame{};
  if (!CurrentDevice().Location.IsEnabledByUser()) {
    Fail("Location permission not enabled");
    co_return;
  }

  co_await _location.Open(
      StowkeySaveManager::Load(Constants::GpsAccuracyKey, Constants::DefaultGpsAccuracy),
      StowkeySaveManager::Load(Constants::GpsUpdateDistanceKey, Constants::DefaultGpsUpdateDistance));
  if (_location.GetOutcome() != LocationSession::Outcome::Running) {
    Fail(_location.GetOutcome() == LocationSession::Outcome::TimedOut
             ? "GPS initialization timed out"
             : "Unable to determine device location");
    co_return;
  }

  while (IsRunning()) {
    // A joystick takes precedence: no fix is taken from the session while one exists.
    if (_joystick) {
      SteerByJoystick();
    } else if (const std::optional<Coordinate> fix = _location.TakeNewFix()) {
      UpdatePlayerLocation(*fix);
    }
    co_await NextFrame{};
  }
}

void PlayerController::Fail(std::string_view error) {
  Log::Error(error);
  OnLocationFailed.Raise();
}

void PlayerController::SteerByJoystick() {
  // The saved location stands in for the first fix, so that the map is given a place before scene
  // positions are turned into coordinates.
  if (!_isInitialized) UpdatePlayerLocation(_lastLocation);
  // Just the turn about the vertical axis counts, so a tilted camera cannot push the step off the
  // sea. A stick fully ahead is (0, 0, 1), which a heading of 90 degrees turns into (1, 0, 0).
  const float heading = _movementTarget ? EulerAngles(_movementTarget->Rotation()).y : 0;
  const Vec2 axes = _joystick->Axes();
  const Vec3 step = Euler(0, heading, 0) * Vec3{axes.x, 0, axes.y};
  UpdatePlayerLocation(_chartglassMapView->SceneToLatLng(_targetMapPosition + step));
}

void PlayerController::UpdatePlayerLocation(Coordinate location) {
  GeneralServicesManager::GetAPIManager().TryUpdatePoiLocationsNearbyUser(location);
  if (!location.IsValid()) return;

  SetLastLocation(location);
  _chartglassMapView->Reach(location);
  _targetMapPosition = _chartglassMapView->LatLngToScene(location);
  // Init comes last so that listeners to OnInitialized find the new location and target in place.
  Init();
}

void PlayerController::SetLastLocation(Coordinate location) {
  // Every fix, even of the same place, tells when the place was last known.
  _lastLocation = location;
  GameServicesManager::Instance().SetUserLastLocation(location);
}

void PlayerController::Init() {
  // The exchange returns the old flag, so the second and later calls leave here.
  if (std::exchange(_isInitialized, true)) return;
  Tweens::DelayedCall(*this, Constants::OneSecond, [this] { _activityDetector->Setup(); }).IgnoreTimeScale();
  OnInitialized.Raise();
}

void PlayerController::Update() {
  if (_lockPositionUpdate) return;
  if (Time::Now() >= _lastMapViewUpdateTime + Constants::OneSecond) {
    _lastMapViewUpdateTime = Time::Now();
    _chartglassMapView->CenterOn(GetObject().Position());
  }
  MoveShip();
}

void PlayerController::MoveShip() {
  const Vec3 way = _targetMapPosition - _currentMapPosition;
  const float distance = glm::length(way);
  if (distance > TeleportThreshold) {
    _currentMapPosition = _targetMapPosition;
  } else if (distance > MoveThreshold) {
    // The threshold also keeps a zero vector out of Normalized.
    GetObject().SetRotation(LookRotation(Normalized(way)));
  }
  // The step is a share of what is left, so the ship slows as it arrives: 10 units away, a frame
  // of 0.02 seconds covers 1.2 * 0.02 * 10 = 0.24 units. After a jump both ends are equal and this
  // changes nothing.
  _currentMapPosition = Lerp(_currentMapPosition, _targetMapPosition, Time::Delta() * _movementSpeed);
  GetObject().SetPosition(_currentMapPosition);
  _playerShip->SetFoamTrailEffectVisibility(distance > MoveThreshold);
}

void PlayerController::Animate(std::vector<Vec3> points, float duration, Action onCompleted) {
  // Unlocked, MoveShip would overwrite the path in each frame. A refused call does not run
  // onCompleted either.
  if (!_lockPositionUpdate || points.empty()) return;
  _playerShip->SetFoamTrailEffectVisibility(true);
  GetObject().SetPosition(points.front());
  // The path moves the object but not _currentMapPosition, so once unlocked, MoveShip resumes from
  // where the ship was before the lock.
  Tweens::Path(GetObject(), std::move(points), duration, {.LookAhead = PathLookAhead})
      .SetEase(Ease::InOutSine)
      .OnComplete(*this, [this, onCompleted = std::move(onCompleted)] {
        _playerShip->SetFoamTrailEffectVisibility(false);
        if (onCompleted) onCompleted();
      });
}

void PlayerController::OnMiniGameStarted(float spotDistance) {
  _lockPositionUpdate = true;
  _miniGameStage->StartMiniGame(spotDistance);
}

void PlayerController::OnMiniGameFinished() {
  _lockPositionUpdate = false;
  _miniGameStage->FinishMiniGame();
}

void PlayerController::SetManualControlState(const Template& joystick) {
  // Each call flips the mode. Clearing _joystick is what makes the routine take fixes again.
  if (_joystick) {
    Destroy(_joystickRoot);
    _joystick = nullptr;
  } else {
    _joystickRoot = Instantiate("Joystick", nullptr, joystick);
    _joystick = _joystickRoot->GetInChildren<IJoystick>();
  }
}

}  // namespace Brinehold
