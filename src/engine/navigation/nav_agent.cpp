#include "engine/navigation/nav_agent.h"

#include "engine/scene/time.h"

namespace Engine {
namespace {

// In its own radii: how far an agent that has drifted off the walkable area looks for the way back.
constexpr float ReturnReach = 6;

}  // namespace

bool NavAgent::SetDestination(Vec3 destination) {
  const auto start = Grid().NearestWalkable(GetObject().Position(), Radius * ReturnReach);
  _corners = start ? Grid().FindPath(*start, destination) : std::vector<Vec3>{};
  return !_corners.empty();
}

float NavAgent::RemainingDistance() const {
  float distance = 0;
  Vec3 from = Flattened(GetObject().Position());
  for (const Vec3 corner : _corners) distance += glm::distance(std::exchange(from, corner), corner);
  return distance;
}

void NavAgent::OnDisable() {
  _speed = 0;
  if (_surface) std::erase(_surface->_agents, Ref<NavAgent>{this});
}

void NavAgent::Update() {
  const Vec3 position = GetObject().Position();
  while (!_corners.empty() && glm::distance(Flattened(position), _corners.front()) <= StoppingDistance) {
    _corners.erase(_corners.begin());
  }
  _speed = MoveTowards(_speed, _corners.empty() ? 0 : Speed * Steer(), Acceleration * Time::Delta());

  const Vec3 ahead = position + Velocity() * Time::Delta();
  const Vec3 aside = ahead + AwayFromOthers() * Speed * Time::Delta();
  GetObject().SetPosition(Grid().IsWalkable(aside) ? aside : ahead);
}

float NavAgent::Steer() {
  Object& object = GetObject();
  const Vec3 direction = Normalized(Flattened(_corners.front() - object.Position()));
  object.SetRotation(RotateTowards(object.Rotation(), LookRotation(direction), AngularSpeed * Time::Delta()));
  const float alignment = Clamp01(glm::dot(object.Forward(), direction));
  return alignment * alignment;
}

// From nothing when two agents touch to a length of 1 when they are in one place.
Vec3 NavAgent::AwayFromOthers() const {
  Vec3 away{0};
  for (const Ref<NavAgent>& other : _surface->_agents) {
    const Vec3 offset = Flattened(GetObject().Position() - other->GetObject().Position());
    away += Normalized(offset) * InverseLerp(Radius + other->Radius, 0, glm::length(offset));
  }
  return away;
}

}  // namespace Engine
