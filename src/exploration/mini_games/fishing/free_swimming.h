#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

class SeaControl;

// Wanders through a body of water, and stops to turn away from what comes near.
class FreeSwimming final : public Engine::Component {
 public:
  // In metres and seconds.
  struct Settings {
    float MaxSpeed = 5;
    float MinSpeed = 1;
    float RotationSpeed = 2;
    float AvoidanceDistance = 5;
    Engine::LayerMask ObstacleLayer = 0;
    float TargetProximityThreshold = 1;
  };

  FreeSwimming(SeaControl& sea, const Settings& settings);

 private:
  void Start() override;
  void Update() override;
  void TurnTowards(Engine::Vec3 direction);

  Engine::Ref<SeaControl> _sea;
  Settings _settings;
  Engine::Vec3 _targetPosition{0};
};

}  // namespace Brinehold
