#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Engine {
class Camera;
}

namespace Brinehold {

class BlendviewCameraController;

// Pans a camera's rig over a map with one finger and zooms with two. The map is the plane through this
// component's object. SpawnMapCamera puts all the parts together.
class CameraMovementController final : public Engine::Component {
 public:
  struct Settings {
    Engine::Ref<Engine::Object> CameraRig;
    // Zooming moves it along its parent's Z, which points away from the map. The main camera when empty.
    Engine::Ref<Engine::Object> Lens{};
    float PanSpeed = 5;      // How fast the coasting speed follows the finger.
    float InertiaSpeed = 3;  // How fast it dies away.
    bool EnableZoom = false;
    Engine::Vec2 ZoomLimits{0, 0};
    // While this shows another camera, the map stands still.
    Engine::Ref<BlendviewCameraController> Blendview{};
  };

  explicit CameraMovementController(Settings settings) : _settings(std::move(settings)) {}

  void Init(Engine::Vec3 initialPos, const Engine::Bounds& cameraBounds);
  // The rig stays over the box, at the height it woke at.
  void SetCameraBounds(const Engine::Bounds& cameraBounds) { _cameraBounds = cameraBounds; }
  void MoveCameraRigToPosition(Engine::Vec3 targetPosition);

  // Either steers for one frame. The first runs by itself, and serves a mouse too, which counts as fingers.
  void HandleMovementInput();
  void HandleMouseInput();

  // The point of the map under a point of the screen; zero where the sky is.
  Engine::Vec3 PlanePosition(Engine::Vec2 screenPos) const;
  static bool IsTouchingTheScreen() { return Engine::Input::TouchCount() > 0; }

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnMainCameraStateChanged(bool isMainCameraLive) { _isLocked = !isMainCameraLive; }

  void PinchZoom();
  void ScrollZoom();
  void Zoom(float amount);
  void Translate(Engine::Vec3 offset);
  std::optional<Engine::Vec3> HitPlane(Engine::Vec2 screenPos) const;
  Engine::Vec3 PlanePositionDelta(const Engine::Touch& touch) const;

  Settings _settings;
  Engine::Ref<Engine::Camera> _camera;
  std::optional<Engine::Bounds> _cameraBounds;
  bool _isLocked = false;
  Engine::Vec3 _avgSpeed{0};  // Metres a frame.
  float _cameraYFixedPosition = 0;
};

}  // namespace Brinehold
