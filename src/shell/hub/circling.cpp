/*
 * Advances a bearing each frame and derives both position and facing from it.
 */
#include "shell/hub/circling.h"

#include <cmath>

#include "engine/scene/time.h"

namespace Brinehold {

using namespace Engine;

void Circling::Update() {
  // A speed of 2.6 on a radius of 36 turns about 4.1 degrees a second.
  _bearing = Repeat(_bearing + _course.Speed * Time::Delta() / _course.Radius * RadiansToDegrees, 360);
  Place();
}

void Circling::Place() {
  GetObject().SetPosition(_course.Centre + Euler(0, _bearing, 0) * Axis::Forward * _course.Radius);
  // A quarter turn from the outward bearing is the tangent; the sign of the speed picks which way.
  GetObject().SetRotation(Euler(0, _bearing + std::copysign(90.0f, _course.Speed), 0));
}

}  // namespace Brinehold
