/*
 * Builds the camera as a chain of objects: a rig that pans, a tilted and scaled arm below it, and
 * at the arm's end a virtual camera that looks back at the rig.
 */
#include "shell/camera/map_camera.h"

#include "engine/camera/camera_brain.h"

namespace Brinehold {
namespace {

// The arm is scaled so that one long pinch covers the whole range, on a map of any size.
constexpr float ZoomRange = 100;

}  // namespace

using namespace Engine;

MapCamera SpawnMapCamera(const MapFraming& framing) {
  auto& camera = Spawn<Camera>();
  camera.GetObject().Add<CameraBrain>();
  auto& blendview = Spawn<BlendviewCameraController>();

  const bool canZoom = framing.Furthest > framing.Nearest;
  // A range of 150 to 340 metres gives 1.9 metres a unit, so the limits become about 78.9 and
  // 178.9, which are 100 units apart. Without zoom it is 1, which also avoids a scale of zero.
  const float metresPerUnit = canZoom ? (framing.Furthest - framing.Nearest) / ZoomRange : 1;
  Object& rig = Object::Create("CameraRig");
  Object& arm = rig.CreateChild("Arm");
  arm.SetLocalRotation(Euler(-framing.Pitch, framing.Yaw + 180, 0));
  arm.SetLocalScale(metresPerUnit);

  auto& view = Spawn<VirtualCamera>(&arm);
  view.FieldOfView = framing.FieldOfView;
  Object& lens = view.GetObject();
  lens.SetTag(BlendviewCameraController::SceneCameraTag);
  lens.SetLocalPosition({0, 0, framing.Distance / metresPerUnit});
  // The arm's Z points away from the map, so the lens needs a half turn to face it.
  lens.SetLocalRotation(Euler(0, 180, 0));

  auto& movement = rig.Add<CameraMovementController>(CameraMovementController::Settings{
      .CameraRig = rig,
      .Lens = lens,
      .EnableZoom = canZoom,
      .ZoomLimits = Vec2{framing.Nearest, framing.Furthest} / metresPerUnit,
      .Blendview = blendview});
  return {camera, view, movement, blendview};
}

}  // namespace Brinehold
