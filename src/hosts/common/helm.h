#pragma once

#include <set>
#include <string>

#include "engine/core/math.h"
#include "hosts/common/geo_point.h"
#include "hosts/simulated/simulated_parts.h"
#include "platform/helm.h"

namespace Brinehold {

// Steering in place of a receiver: the arrows, or W, A, S and D, go the way they point on the screen, and
// Shift hurries. So does the map's stick.
class Helm : public Engine::IHelm {
 public:
  Helm(Engine::SimulatedLocation& location, GeoPoint start);

  // Call once a frame, before the game takes the events. Nothing moves while the keys are typing a name.
  void Steer(const Engine::InputQueue& events, float seconds, bool isTyping);

  void SetAhead(float bearing) override { _ahead = bearing; }
  void SetStick(float right, float ahead) override { _stick = {right, ahead}; }

 private:
  // Metres a second, to the right and ahead.
  Engine::Vec2 VelocityOfKeys() const;
  bool IsHeld(const char* key, const char* otherKey) const;

  Engine::SimulatedLocation& _location;
  GeoPoint _place;
  // Asked by name at every frame, which a set that compares with `std::less<>` does without making a string.
  std::set<std::string, std::less<>> _held;
  Engine::Vec2 _stick{0};
  float _ahead = 0;
};

}  // namespace Brinehold
