#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Heaves and tilts its object, in real time. All that drifts tilts in step, but heaves by itself.
class BoatDrift final : public Engine::Component {
 public:
  struct Settings {
    float VerticalDriftPeriod = 1;  // Radians a second.
    float DriftStrength = 0.25f;
    float AngleDriftPeriod = 1;
    float MaxDriftAngleZ = 0.5f;  // Degrees.
    float MaxDriftAngleX = 0.5f;
  };

  // For a model that is much smaller than a ship.
  static Settings Flotsam() { return {1.8f, 0.06f, 1.3f, 4, 3}; }

  explicit BoatDrift(const Settings& settings) : _settings(settings) {}

 private:
  void Start() override;
  void Update() override;

  Settings _settings;
  float _driftPeriodOffset = 0;
  float _originalY = 0;
};

}  // namespace Brinehold
