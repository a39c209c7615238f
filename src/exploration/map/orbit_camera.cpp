#include "exploration/map/orbit_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/picking.h"

namespace Brinehold {

using namespace Engine;

namespace {

constexpr float FieldOfView = 45;
constexpr float NearClipShare = 0.1f;  // Of the distance.
constexpr float CatchUpPerSecond = 14;
constexpr float DegreesPerScreenWidth = 150;
// Closer to the target than this share of the screen's height, a finger turns the sea more gently.
constexpr float HubShare = 0.12f;

// How far a finger has turned the sea about the hub, in degrees clockwise. A sideways swipe turns it at the
// same rate wherever it is, and always takes the water under the finger along.
float TurnBy(const Touch& finger, Vec2 hub, Vec2 screen) {
  const Vec2 arm = finger.Position - hub;
  const Vec2 lever = glm::clamp(arm / (HubShare * screen.y), -1.0f, 1.0f);
  return (finger.Delta.x * lever.y - finger.Delta.y * lever.x) / screen.x * DegreesPerScreenWidth;
}

// Above 1 when the two fingers have spread since the last frame.
float SpreadOf(const Touch& first, const Touch& second) {
  const float now = glm::distance(first.Position, second.Position);
  const float before = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
  return now > 0 && before > 0 ? now / before : 1;
}

}  // namespace

void OrbitCamera::TurnTo(float bearing) { _wantedBearing = _bearing + DeltaAngle(_bearing, bearing); }

void OrbitCamera::ZoomTo(float distance) {
  _wantedDistance = std::clamp(distance, Nearest.Distance, Farthest.Distance);
}

void OrbitCamera::Assemble() {
  _camera = GetObject().Add<VirtualCamera>();
  _camera->FieldOfView = FieldOfView;
  _camera->Follow = _target;
}

void OrbitCamera::Start() {
  if (const Ref<Camera> camera = Camera::Main()) _usualNearClip = camera->NearClip;
  ZoomTo(StartDistance);
  _distance = _wantedDistance;
  Place();
}

void OrbitCamera::Update() {
  FollowFingers();
  const float share = 1 - std::exp(-CatchUpPerSecond * Time::UnscaledDelta());
  _bearing = Lerp(_bearing, _wantedBearing, share);
  _distance = Lerp(_distance, _wantedDistance, share);
  Place();
  FitNearClip();
}

void OrbitCamera::FollowFingers() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !_target || !_camera->IsLive()) return _fingers.clear();

  const Touch* first = nullptr;
  const Touch* second = nullptr;
  for (const Touch& touch : Input::Touches()) {
    if (touch.Phase == TouchPhase::Began || touch.IsOver()) std::erase(_fingers, touch.Id);
    if (touch.Phase == TouchPhase::Began && !Ui::IsOverInterface(touch.Position))
      _fingers.push_back(touch.Id);
    if (std::count(_fingers.begin(), _fingers.end(), touch.Id) > 0) (first ? second : first) = &touch;
  }

  if (second) {
    ZoomTo(_wantedDistance / SpreadOf(*first, *second));
  } else if (first) {
    _wantedBearing -= TurnBy(*first, Vec2{camera->WorldToScreen(_target->Position())}, camera->PixelSize());
  }
}

// Far from the origin, depths are only precise enough with the near plane well out. Another camera may go
// much closer to things, so it gets the usual plane back.
void OrbitCamera::FitNearClip() {
  const Ref<Camera> camera = Camera::Main();
  const Ref<CameraBrain> brain = World::Get<CameraRig>().Brain();
  if (!camera || !brain) return;
  const bool isAlone = _camera->IsLive() && !brain->IsBlending();
  camera->NearClip = isAlone ? _distance * NearClipShare : _usualNearClip;
}

// The rotation is set and not derived from two positions, which far from the origin would make it tremble.
void OrbitCamera::Place() {
  const float zoom =
      InverseLerp(std::log(Nearest.Distance), std::log(Farthest.Distance), std::log(_distance));
  const Quat rotation = Euler(Lerp(Nearest.Pitch, Farthest.Pitch, zoom), _bearing, 0);
  const Vec3 ahead = Euler(0, _bearing, 0) * Axis::Forward;
  _camera->FollowOffset = (ahead * LookAhead - rotation * Axis::Forward) * _distance;
  GetObject().SetRotation(rotation);
}

}  // namespace Brinehold
