#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "exploration/location/location_session.h"
#include "exploration/mini_games/mini_game_helper.h"
#include "shell/hud/player_location.h"
#include "state/model/coordinate.h"

namespace Brinehold {

class ActivityDetector;
class IJoystick;
class IMapView;
class PlayerShip;

// Sails the ship over the map after the device's location. The first fix becomes the scene's origin.
class PlayerController final : public Engine::Component, public IPlayerLocation, public IMiniGameHelper {
 public:
  // Nearer than this to where it should be, the ship neither turns nor foams.
  static constexpr float MoveThreshold = 0.5f;
  // Farther than this, it is there at once.
  static constexpr float TeleportThreshold = 200;

  explicit PlayerController(Engine::Ref<IMapView> mapView) : _chartglassMapView(std::move(mapView)) {}

  PlayerShip& GetPlayerShip() const { return *_playerShip; }
  const Engine::Ref<IMapView>& GetMapView() const { return _chartglassMapView; }
  bool IsInitialized() const { return _isInitialized; }
  bool IsLocationServiceInitializing() const;
  // Until the first fix, the one that was saved.
  Coordinate LastLocation() const override { return _lastLocation; }
  // Where the ship is on the map, which trails the last location while it sails there.
  Coordinate ShipLocation() const;

  // A locked ship stays where it is, and catches up when it is unlocked.
  void SetLockPositionUpdateState(bool isLocked) { _lockPositionUpdate = isLocked; }
  bool IsPositionLocked() const { return _lockPositionUpdate; }
  Engine::Vec3 BeforeDockPosition() const { return _beforeDockPosition; }
  void SetBeforeDockPosition() { _beforeDockPosition = GetObject().Position(); }
  // Sails a locked ship from the first of the points through the others. Unlocked, nothing happens.
  void Animate(std::vector<Engine::Vec3> points, float duration, Engine::Action onCompleted);

  MiniGameStage& GetMiniGameStage() const override { return *_miniGameStage; }
  Engine::Object& HelperTransform() const override { return GetObject(); }
  // The ship is locked from the one to the other.
  void OnMiniGameStarted(float spotDistance) override;
  void OnMiniGameFinished() override;

  // Switches between the device and a joystick. The template must hold an IJoystick.
  void SetManualControlState(const Engine::Template& joystick);
  bool IsJoystickControlEnabled() const { return static_cast<bool>(_joystick); }
  // The joystick's "ahead" follows this object, such as the camera; without one it is north.
  void SetMovementTarget(Engine::Ref<Engine::Object> target) { _movementTarget = std::move(target); }

  // Raised once, at the first fix.
  Engine::Event<> OnInitialized;
  // No fix will come in this visit of the map.
  Engine::Event<> OnLocationFailed;

 private:
  void Assemble() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { _location.Close(); }

  Engine::Routine UpdateGpsLocation();
  void Fail(std::string_view error);
  void SteerByJoystick();
  void UpdatePlayerLocation(Coordinate location);
  void SetLastLocation(Coordinate location);
  void Init();
  void MoveShip();

  float _movementSpeed = 1.2f;  // The share of the way to the target that is made up in a second.
  Engine::Ref<IMapView> _chartglassMapView;
  Engine::Ref<Engine::Object> _movementTarget;
  Engine::Ref<PlayerShip> _playerShip;
  Engine::Ref<ActivityDetector> _activityDetector;
  Engine::Ref<MiniGameStage> _miniGameStage;
  Engine::Ref<IJoystick> _joystick;
  Engine::Ref<Engine::Object> _joystickRoot;
  LocationSession _location;
  bool _isInitialized = false;
  bool _lockPositionUpdate = false;
  double _lastMapViewUpdateTime = 0;
  Engine::Vec3 _targetMapPosition{0};
  Engine::Vec3 _currentMapPosition{0};
  Engine::Vec3 _beforeDockPosition{0};
  Coordinate _lastLocation;
};

}  // namespace Brinehold
