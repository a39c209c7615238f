#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/system.h"

namespace Engine {

class CameraBrain;
class VirtualCamera;

// Moves the virtual cameras and then the real one, after everything else has moved for the frame.
class CameraRig : public System {
 public:
  Ref<CameraBrain> Brain() const { return _brain; }

  // Shakes the camera by up to that many metres, dying away. Shakes add up.
  void Shake(float amplitude, float seconds);

  Order GetOrder() const override { return Order::Cameras; }
  void LateUpdate() override;

 private:
  friend class CameraBrain;
  friend class VirtualCamera;

  struct Impulse {
    float Amplitude;
    float Duration;
    float Elapsed = 0;
  };

  void SetBrain(CameraBrain& brain);
  void Add(VirtualCamera& camera) { _cameras.push_back(&camera); }
  void Remove(VirtualCamera& camera) { std::erase(_cameras, &camera); }
  VirtualCamera* Leader() const;
  Vec3 AdvanceShake(float seconds);

  Ref<CameraBrain> _brain;
  std::vector<VirtualCamera*> _cameras;
  std::vector<Impulse> _impulses;
};

}  // namespace Engine
