/*
 * Moves its object towards the targets when CameraRig calls Track: position first, then rotation,
 * which is aimed from the new position. Enabling joins the rig's list and disabling leaves it.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

constexpr float LagLeftAfterDamping = 0.01f;

// The share of a lag to make up in this frame; the same at any frame rate.
float CatchUp(float damping, float seconds) {
  // With a damping of 1, half a second leaves 0.1 of the lag and a full second 0.01.
  return damping > 0 ? 1 - std::pow(LagLeftAfterDamping, seconds / damping) : 1;
}

}  // namespace

bool VirtualCamera::IsLive() const {
  const Ref<CameraBrain> brain = World::Get<CameraRig>().Brain();
  return brain && brain->IsLive(*this);
}

void VirtualCamera::OnEnable() {
  // Without this a damped camera would glide in from wherever its object was left.
  Snap();
  World::Get<CameraRig>().Add(*this);
}

void VirtualCamera::OnDisable() { World::Get<CameraRig>().Remove(*this); }

void VirtualCamera::Track(float seconds) {
  Object& object = GetObject();
  // Reads the flag and sets it again, so a snap lasts one frame.
  const bool snaps = !std::exchange(_isSettled, true);
  if (Follow) {
    const bool turns = FollowSpace == OffsetSpace::Heading;
    const Vec3 offset = turns ? LookRotation(Flattened(Follow->Forward())) * FollowOffset : FollowOffset;
    object.SetPosition(
        Lerp(object.Position(), Follow->Position() + offset, snaps ? 1 : CatchUp(FollowDamping, seconds)));
  }
  if (LookAt) {
    const Quat wanted = LookRotation(LookAt->Position() + LookAtOffset - object.Position());
    object.SetRotation(Slerp(object.Rotation(), wanted, snaps ? 1 : CatchUp(LookAtDamping, seconds)));
  }
}

}  // namespace Engine
