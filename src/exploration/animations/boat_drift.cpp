/*
 * Sets height and tilt from two sine waves of unscaled time, measured from the height found in
 * Start.
 */
#include "exploration/animations/boat_drift.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/time.h"

namespace Brinehold {

using namespace Engine;

void BoatDrift::Start() {
  _driftPeriodOffset = Random().Range(0.0f, 360.0f);
  // Update sets the height from this rest value instead of adding to the current one, so the heave
  // can't build up.
  _originalY = GetObject().LocalPosition().y;
}

void BoatDrift::Update() {
  const double now = Time::UnscaledNow();
  const auto heave = static_cast<float>(std::sin(now * _settings.VerticalDriftPeriod + _driftPeriodOffset));
  const auto tilt = static_cast<float>(std::sin(now * _settings.AngleDriftPeriod));

  Vec3 position = GetObject().LocalPosition();
  position.y = _originalY + heave * _settings.DriftStrength;
  GetObject().SetLocalPosition(position);
  // Yaw is read back and kept, so other code may still turn the object.
  const float yaw = EulerAngles(GetObject().LocalRotation()).y;
  GetObject().SetLocalRotation(Euler(_settings.MaxDriftAngleX * tilt, yaw, _settings.MaxDriftAngleZ * tilt));
}

}  // namespace Brinehold
