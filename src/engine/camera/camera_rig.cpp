#include "engine/camera/camera_rig.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"

namespace Engine {
namespace {

// Radians for each second, sideways and up. They differ so that the shake does not trace a line.
const Vec2 ShakeFrequencies(47, 61);

}  // namespace

void CameraRig::Shake(float amplitude, float seconds) { _impulses.push_back({amplitude, seconds}); }

void CameraRig::LateUpdate() {
  const float seconds = Time::Delta();
  for (VirtualCamera* camera : _cameras) camera->Track(seconds);
  const Vec3 shake = AdvanceShake(seconds);
  if (!_brain || !_brain->IsRunning()) return;
  if (VirtualCamera* leader = Leader()) {
    _brain->Steer(*leader, shake, seconds);
  } else {
    _brain->Rest();
  }
}

void CameraRig::SetBrain(CameraBrain& brain) { _brain = brain; }

// Among equals the one in the lead keeps it, and otherwise the newest takes it.
VirtualCamera* CameraRig::Leader() const {
  const VirtualCamera* active = _brain->ActiveCamera().Get();
  VirtualCamera* leader = nullptr;
  for (VirtualCamera* camera : _cameras) {
    if (!leader || camera->Priority > leader->Priority ||
        (camera->Priority == leader->Priority && leader != active)) {
      leader = camera;
    }
  }
  return leader;
}

Vec3 CameraRig::AdvanceShake(float seconds) {
  Vec2 offset(0);
  for (Impulse& impulse : _impulses) {
    impulse.Elapsed += seconds;
    const float left = 1 - InverseLerp(0, impulse.Duration, impulse.Elapsed);
    offset += glm::sin(ShakeFrequencies * impulse.Elapsed) * impulse.Amplitude * left * left;
  }
  std::erase_if(_impulses, [](const Impulse& impulse) { return impulse.Elapsed >= impulse.Duration; });
  return {offset, 0};
}

}  // namespace Engine
