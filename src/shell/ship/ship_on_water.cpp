/*
 * Rocks an object on sine waves about a resting pose. Start records the pose and draws random
 * phases and turning speeds; Update works out each pose afresh from these and the clock, so no
 * error builds up over the frames.
 */
#include "shell/ship/ship_on_water.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/time.h"

namespace Brinehold {
namespace {

constexpr float LargestPhase = 1000;
constexpr float SlowestRoll = 0.5f;
constexpr float FastestRoll = 2;

}  // namespace

using namespace Engine;

void ShipOnWater::Start() {
  _startPosition = GetObject().LocalPosition();
  _startRotation = GetObject().LocalRotation();
  for (int axis = 0; axis < _phase.length(); ++axis)
    _phase[axis] = Random().Range(-LargestPhase, LargestPhase);
  // A factor from 0.5 to 2 turns the default speed of 0.7 into 0.35 to 1.4. The bobbing speed is
  // not varied.
  _swell.RotationSpeedX *= Random().Range(SlowestRoll, FastestRoll);
  _swell.RotationSpeedZ *= Random().Range(SlowestRoll, FastestRoll);
}

void ShipOnWater::Update() {
  const auto wave = [](float phase, float speed) {
    return static_cast<float>(std::sin((Time::Now() + phase) * speed));
  };
  const float lift = _swell.BobbingAmount * wave(_phase.y, _swell.BobbingSpeed);
  const float pitch = _swell.RotationAmountX * wave(_phase.x, _swell.RotationSpeedX);
  const float roll = _swell.RotationAmountZ * wave(_phase.z, _swell.RotationSpeedZ);
  GetObject().SetLocalPosition(_startPosition + Axis::Up * lift);
  GetObject().SetLocalRotation(_startRotation * Euler(pitch, 0, roll));
}

}  // namespace Brinehold
