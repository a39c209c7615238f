#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace Brinehold {

// The camera of the map. A finger that lands on the sea turns it around its target, and two fingers or the
// wheel zoom. It only listens while it is the live camera. Needs a main Camera with a CameraBrain.
class OrbitCamera : public Engine::Component {
 public:
  // One end of the zoom.
  struct Framing {
    float Distance;  // Metres from the target.
    float Pitch;     // Degrees below the horizon.
  };

  explicit OrbitCamera(Engine::Object& target) : _target(target) {}

  Engine::VirtualCamera& GetVirtualCamera() const { return *_camera; }

  // Where it looks, in degrees clockwise from north.
  float Bearing() const { return _bearing; }
  // Both glide there.
  void TurnTo(float bearing);
  void ZoomTo(float distance);

  Framing Nearest{170, 30};
  Framing Farthest{1500, 56};
  float StartDistance = 520;
  // The target is shown this share of the distance short of the screen's middle, to leave room ahead.
  float LookAhead = 0.07f;

 private:
  void Assemble() override;
  void Start() override;
  void Update() override;

  void FollowFingers();
  void Place();
  void FitNearClip();

  Engine::Ref<Engine::Object> _target;
  Engine::Ref<Engine::VirtualCamera> _camera;
  std::vector<int> _fingers;  // Those that landed on the sea.
  float _bearing = 0, _wantedBearing = 0;
  float _distance = 0, _wantedDistance = 0;
  float _usualNearClip = 1;
};

}  // namespace Brinehold
