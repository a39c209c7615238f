/*
 * Sets an object's position from a sine of game time, around the place stored in Awake.
 */
#include "exploration/animations/water_bob.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/scene/time.h"

namespace Brinehold {

using namespace Engine;

void WaterBob::Setup(float height, float period) {
  _height = height;
  _period = period;
  _offset = Random().Range(-1.0f, 1.0f);
}

void WaterBob::Awake() {
  _initialPosition = GetObject().LocalPosition();
  // Setup also draws the random offset, so objects left on the default values still bob out of
  // step.
  Setup(_height, _period);
}

void WaterBob::Update() {
  const auto dip = static_cast<float>(std::sin((Time::Now() + _offset) * _period));
  GetObject().SetLocalPosition(_initialPosition - Axis::Up * _height * dip);
}

}  // namespace Brinehold
