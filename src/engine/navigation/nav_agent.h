#pragma once

#include <vector>

#include "engine/navigation/nav_surface.h"

namespace Engine {

// Takes its object to a destination the way a boat goes: always bow first, slowing down for sharp turns. It
// keeps its distance from the other agents of the surface.
class NavAgent final : public Component {
 public:
  explicit NavAgent(NavSurface& surface) : _surface(surface) {}

  const NavGrid& Grid() const { return _surface->Grid; }
  // Returns whether there is a way. Without one the agent has no destination.
  bool SetDestination(Vec3 destination);
  // Along the way; 0 without a destination.
  float RemainingDistance() const;
  Vec3 Velocity() const { return GetObject().Forward() * _speed; }

  float Speed = 3.5f;        // Metres a second.
  float Acceleration = 8;    // Metres a second, each second.
  float AngularSpeed = 120;  // Degrees a second.
  float Radius = 0.5f;
  // A corner, and the destination, count as reached from this far.
  float StoppingDistance = 0.5f;

 private:
  void OnEnable() override { _surface->_agents.emplace_back(this); }
  void OnDisable() override;
  void Update() override;
  // Turns towards the next corner, and returns the share of its speed that it can then make.
  float Steer();
  Vec3 AwayFromOthers() const;

  Ref<NavSurface> _surface;
  std::vector<Vec3> _corners;  // The next one is the first.
  float _speed = 0;
};

}  // namespace Engine
