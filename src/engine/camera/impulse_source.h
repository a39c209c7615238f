#pragma once

#include "engine/camera/camera_rig.h"
#include "engine/scene/world.h"

namespace Engine {

// Something that shakes the camera: a cannon, a hit.
class ImpulseSource : public Component {
 public:
  void GenerateImpulse(float force = 1) const { World::Get<CameraRig>().Shake(Amplitude * force, Duration); }

  float Amplitude = 0.5f;  // Metres at a force of 1.
  float Duration = 0.35f;  // Seconds.
};

}  // namespace Engine
