/*
 * Copies the leader's pose to the object and its Camera, blending from the old view when the
 * leader changes. CameraRig calls Steer while there is a leader and Rest while there is none. The
 * pose outlasts a rest, so the next leader is reached by a glide.
 */
#include "engine/camera/camera_brain.h"

#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"

namespace Engine {

bool CameraBrain::IsLive(const VirtualCamera& camera) const {
  return _active.Get() == &camera || (_blend && _blend->From.Get() == &camera);
}

void CameraBrain::OnEnable() { World::Get<CameraRig>().SetBrain(*this); }

void CameraBrain::Steer(VirtualCamera& leader, Vec3 shake, float seconds) {
  if (_active.Get() != &leader) {
    // With no earlier pose it cuts. In the middle of a blend it starts from the mixed pose, held
    // still, so the view does not jump.
    if (_pose) _blend = Blend{_blend ? nullptr : _active, *_pose};
    _active = leader;
  }
  _pose = Blended(leader.Pose(), seconds);

  GetObject().SetPosition(_pose->Position + _pose->Rotation * shake);
  GetObject().SetRotation(_pose->Rotation);
  if (const Ref<Camera> camera = GetObject().Get<Camera>()) camera->FieldOfView = _pose->FieldOfView;
}

void CameraBrain::Rest() {
  _active = nullptr;
  _blend.reset();
}

CameraPose CameraBrain::Blended(const CameraPose& goal, float seconds) {
  if (_blend) _blend->Elapsed += seconds;
  if (!_blend || _blend->Elapsed >= BlendSeconds) {
    _blend.reset();
    return goal;
  }
  // Follows the old camera while it moves; once it is gone, its last pose serves.
  if (_blend->From) _blend->FromPose = _blend->From->Pose();

  const CameraPose& from = _blend->FromPose;
  // Eases in and out: after 0.3 of 1.2 seconds the share is about 0.16.
  const float share = glm::smoothstep(0.0f, BlendSeconds, _blend->Elapsed);
  // Angle by angle: the shortest turn between two level views would tip the horizon on the way.
  const Vec3 start = EulerAngles(from.Rotation);
  const Vec3 end = EulerAngles(goal.Rotation);
  const Vec3 turn(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z));
  return {Lerp(from.Position, goal.Position, share), Euler(start + turn * share),
          Lerp(from.FieldOfView, goal.FieldOfView, share)};
}

}  // namespace Engine
