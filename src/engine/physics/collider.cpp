/*
 * Tells the world's Simulation when colliders and Rigidbodies come and go, and works out the
 * colliders' sizes in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace Engine {

Bounds Collider::WorldBounds() const {
  return {WorldCenter() - HalfExtents(), WorldCenter() + HalfExtents()};
}

void Collider::OnEnable() { World::Get<Simulation>().Add(*this); }

void Collider::OnDisable() { World::Get<Simulation>().Remove(*this); }

void Collider::OnDestroy() { World::Get<Simulation>().Forget(*this); }

Vec3 BoxCollider::HalfExtents() const { return glm::abs(Size * GetObject().Scale()) * 0.5f; }

// The largest scale counts for all axes, keeping it round: radius 0.5 at scale (1, 2, 4) gives 2.
Vec3 SphereCollider::HalfExtents() const {
  const Vec3 scale = glm::abs(GetObject().Scale());
  return Vec3{std::abs(Radius) * std::max({scale.x, scale.y, scale.z})};
}

// Disabling sends no notice, since Body checks IsRunning itself.
void Rigidbody::OnEnable() { World::Get<Simulation>().NoticeDrivers(); }

void Rigidbody::OnDestroy() { World::Get<Simulation>().NoticeDrivers(); }

}  // namespace Engine
