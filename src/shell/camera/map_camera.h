#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "shell/camera/blendview_camera_controller.h"
#include "shell/camera/camera_movement_controller.h"

namespace Brinehold {

// How a map at height 0 is looked at. Angles are degrees, lengths metres from the point in the middle.
struct MapFraming {
  float Pitch = 45;
  float Yaw = 0;
  float FieldOfView = 40;
  float Distance = 100;
  // With the two alike there is no zoom.
  float Nearest = Distance;
  float Furthest = Distance;
};

struct MapCamera {
  Engine::Camera& Camera;
  Engine::VirtualCamera& View;
  CameraMovementController& Movement;  // On the rig: the point that is looked at. Call its Init.
  BlendviewCameraController& Blendview;
};

// The main camera of a scene whose map the player pans and zooms.
MapCamera SpawnMapCamera(const MapFraming& framing);

}  // namespace Brinehold
