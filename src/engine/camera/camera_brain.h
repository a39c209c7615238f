#pragma once

#include <optional>

#include "engine/camera/camera_pose.h"
#include "engine/scene/component.h"

namespace Engine {

class VirtualCamera;

// Sits beside the main Camera and moves it to the leading virtual camera, gliding when the lead changes.
// While there is none it leaves the camera alone.
class CameraBrain : public Component {
 public:
  bool IsBlending() const { return _blend.has_value(); }
  Ref<VirtualCamera> ActiveCamera() const { return _active; }
  // True of both ends of a blend.
  bool IsLive(const VirtualCamera& camera) const;

  float BlendSeconds = 1.2f;

 private:
  friend class CameraRig;

  struct Blend {
    Ref<VirtualCamera> From;  // Empty when it began in the middle of another blend.
    CameraPose FromPose;
    float Elapsed = 0;
  };

  void OnEnable() override;
  void Steer(VirtualCamera& leader, Vec3 shake, float seconds);
  void Rest();
  CameraPose Blended(const CameraPose& goal, float seconds);

  Ref<VirtualCamera> _active;
  std::optional<Blend> _blend;
  std::optional<CameraPose> _pose;  // Without the shake.
};

}  // namespace Engine
