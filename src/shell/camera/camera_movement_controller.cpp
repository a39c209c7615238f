/*
 * Turns fingers and the mouse into movement of a rig over a plane, and of a lens along its local
 * Z. Each Update moves the rig freely by what the input asks; LateUpdate then pulls it back into
 * the bounds and to its fixed height, so the steps between need not know the limits. Panning casts
 * screen points onto the plane, and the smoothed speed it leaves behind carries the rig on once
 * the finger lifts. An event of the blendview controller sets the lock that halts both passes.
 */
#include "shell/camera/camera_movement_controller.h"

#include "engine/render/camera.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/picking.h"
#include "shell/camera/blendview_camera_controller.h"

namespace Brinehold {
namespace {

constexpr float EditorPanSpeed = 125;
constexpr float ZoomSpeed = 10;
constexpr float SmallestMovePixels = 2;

// A sign that stands on the map counts as part of the map.
bool IsOverScreenInterface(Engine::Vec2 point) {
  const Engine::Ref<Engine::Object> hit = Engine::Ui::PickInterface(point);
  return hit && hit->GetInParent<Engine::Ui::Canvas>()->IsOnScreen();
}

}  // namespace

using namespace Engine;

void CameraMovementController::Init(Vec3 initialPos, const Bounds& cameraBounds) {
  SetCameraBounds(cameraBounds);
  MoveCameraRigToPosition(initialPos);
}

void CameraMovementController::MoveCameraRigToPosition(Vec3 targetPosition) {
  if (_settings.CameraRig) _settings.CameraRig->SetPosition(targetPosition);
}

void CameraMovementController::Awake() {
  _camera = Camera::Main();
  // Read once: with bounds set, LateUpdate puts this height back whatever y a later move asks for.
  _cameraYFixedPosition = _settings.CameraRig->Position().y;
  if (_settings.Blendview) {
    _settings.Blendview->OnMainCameraStateChanged.Subscribe(
        *this, &CameraMovementController::OnMainCameraStateChanged);
  }
}

void CameraMovementController::Update() {
  if (!_camera || _isLocked) return;
  // Only the first finger is tested. While it rests on the interface the coasting speed is kept,
  // not worn down.
  if (IsTouchingTheScreen() && IsOverScreenInterface(Input::Touches()[0].Position)) return;
  HandleMovementInput();
}

void CameraMovementController::LateUpdate() {
  if (_isLocked || !_cameraBounds) return;
  Vec3 position = glm::clamp(_settings.CameraRig->Position(), _cameraBounds->Min, _cameraBounds->Max);
  // After the clamp, so that the height of the box has no say.
  position.y = _cameraYFixedPosition;
  MoveCameraRigToPosition(position);
}

void CameraMovementController::HandleMovementInput() {
  const auto touches = Input::Touches();
  if (touches.empty()) {
    // At 60 frames a second an InertiaSpeed of 3 takes off 3/60, so 95% of the speed is left after
    // each frame.
    _avgSpeed = Lerp(_avgSpeed, Vec3{0}, Time::Delta() * _settings.InertiaSpeed);
    Translate(_avgSpeed);
  } else if (touches.size() == 1) {
    const Vec3 delta = PlanePositionDelta(touches[0]);
    // Smoothed for the coasting alone; the rig itself moves by the raw delta. A finger held still
    // feeds in zeros, so a pause before lifting weakens the glide.
    _avgSpeed = Lerp(_avgSpeed, delta, Time::Delta() * _settings.PanSpeed);
    Translate(delta);
  } else if (_settings.EnableZoom) {
    PinchZoom();
  }
}

void CameraMovementController::HandleMouseInput() {
  ScrollZoom();
  if (!IsTouchingTheScreen() || !Input::IsPointerHeld()) return;
  const Vec3 drag{Input::GetAxis("Mouse X"), 0, Input::GetAxis("Mouse Y")};
  Translate(_settings.CameraRig->Rotation() * drag * -EditorPanSpeed * Time::Delta());
}

void CameraMovementController::ScrollZoom() {
  if (_settings.EnableZoom && Input::WheelDelta() != 0) Zoom(Input::WheelDelta());
}

void CameraMovementController::PinchZoom() {
  const Touch& first = Input::Touches()[0];
  const Touch& second = Input::Touches()[1];
  const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
  const float now = glm::distance(first.Position, second.Position);
  // Fingers that spread from 200 to 220 pixels give -20, which brings the lens nearer the map.
  Zoom(before - now);
}

void CameraMovementController::Zoom(float amount) {
  // Otherwise the glide of an earlier pan would resume when the fingers lift.
  _avgSpeed = Vec3{0};
  Object& lens = _settings.Lens ? *_settings.Lens : _camera->GetObject();
  Vec3 position = lens.LocalPosition();
  position.z = std::clamp(position.z + amount * Time::Delta() * ZoomSpeed, _settings.ZoomLimits.x,
                          _settings.ZoomLimits.y);
  lens.SetLocalPosition(position);
}

void CameraMovementController::Translate(Vec3 offset) {
  MoveCameraRigToPosition(_settings.CameraRig->Position() + offset);
}

Vec3 CameraMovementController::PlanePosition(Vec2 screenPos) const {
  return HitPlane(screenPos).value_or(Vec3{0});
}

std::optional<Vec3> CameraMovementController::HitPlane(Vec2 screenPos) const {
  const Ray ray = _camera->ScreenPointToRay(screenPos);
  const Vec3 normal = GetObject().Up();
  const float approach = glm::dot(ray.Direction, normal);
  // A ray along the plane never meets it, and the division below would blow up.
  if (Approximately(approach, 0)) return std::nullopt;
  // From 100 above the plane, with a direction that falls 0.5 for each unit, this is -100 / -0.5 =
  // 200. A negative result lies behind the camera.
  const float distance = glm::dot(GetObject().Position() - ray.Origin, normal) / approach;
  if (distance <= 0) return std::nullopt;
  return ray.At(distance);
}

// How far the rig must move for the map to stay under the finger.
Vec3 CameraMovementController::PlanePositionDelta(const Touch& touch) const {
  if (touch.Phase != TouchPhase::Moved || glm::length(touch.Delta) < SmallestMovePixels) return Vec3{0};
  const auto before = HitPlane(touch.Position - touch.Delta);
  const auto now = HitPlane(touch.Position);
  // Both points must hit the map: a finger that crosses the horizon would otherwise make the rig
  // leap.
  return before && now ? *before - *now : Vec3{0};
}

}  // namespace Brinehold
