#pragma once

#include <set>
#include <string>

#include "hosts/common/geo_point.h"
#include "hosts/simulated/simulated_parts.h"

namespace Brinehold {

// Keys in place of a receiver: the arrows or W, A, S and D go north, west, south and east; Shift hurries.
class Helm {
 public:
  Helm(Engine::SimulatedLocation& location, GeoPoint start);

  // Call once a frame, before the game takes the events. Nothing moves while the keys are typing a name.
  void Steer(const Engine::InputQueue& events, float seconds, bool isTyping);

 private:
  bool IsHeld(const char* key, const char* otherKey) const;

  Engine::SimulatedLocation& _location;
  GeoPoint _place;
  std::set<std::string> _held;
};

}  // namespace Brinehold
