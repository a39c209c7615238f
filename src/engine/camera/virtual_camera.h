#pragma once

#include "engine/camera/camera_pose.h"
#include "engine/scene/component.h"

namespace Engine {

// A place for the camera to be. The CameraBrain takes the real camera to the running one with the highest
// priority. With nothing to follow or look at it stays as its object is put.
class VirtualCamera : public Component {
 public:
  enum class OffsetSpace {
    World,
    Heading,  // Turns with the target about the vertical, but never rolls or pitches with it.
  };

  // Whether the real camera is here, on its way here, or still on its way from here.
  bool IsLive() const;
  // Goes straight to its targets at the next frame, as after a leap of theirs.
  void Snap() { _isSettled = false; }
  CameraPose Pose() const { return {GetObject().Position(), GetObject().Rotation(), FieldOfView}; }

  int Priority = 10;
  float FieldOfView = 60;  // Vertical, in degrees.

  Ref<Object> Follow;
  Vec3 FollowOffset{0, 10, -10};
  OffsetSpace FollowSpace = OffsetSpace::World;
  float FollowDamping = 0;  // Seconds in which it makes up nearly all of a lag.

  Ref<Object> LookAt;
  Vec3 LookAtOffset{0};
  float LookAtDamping = 0;

 private:
  friend class CameraRig;

  void OnEnable() override;
  void OnDisable() override;
  void Track(float seconds);

  bool _isSettled = false;
};

}  // namespace Engine
