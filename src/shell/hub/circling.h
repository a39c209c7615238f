#pragma once

#include "engine/scene/component.h"

namespace Brinehold {

// Carries its object round a level circle, facing the way it goes: a passing sail, a drifting cloud.
class Circling final : public Engine::Component {
 public:
  struct Course {
    Engine::Vec3 Centre;
    float Radius;
    float Speed;         // Metres a second; clockwise, seen from above, when positive.
    float StartBearing;  // From the centre, in degrees from +Z.
  };

  explicit Circling(const Course& course) : _course(course), _bearing(course.StartBearing) {}

 private:
  void Assemble() override { Place(); }
  void Update() override;
  void Place();

  Course _course;
  float _bearing;
};

}  // namespace Brinehold
