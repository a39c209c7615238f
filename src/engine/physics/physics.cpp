/*
 * Hands the game's physics queries and layer settings to the world's Simulation, adding a limit on
 * ray length and a nearest-hit form.
 */
#include "engine/physics/physics.h"

#include "engine/physics/simulation.h"
#include "engine/scene/world.h"

namespace Engine::Physics {

std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask layers) {
  // An infinite distance becomes FarthestRay, so the ray's end point stays finite.
  return World::Get<Simulation>().Raycast(ray, std::min(maxDistance, FarthestRay), layers);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layers);
  // Simulation sorts its hits by distance, so the front one is the nearest.
  return hits.empty() ? std::nullopt : std::optional{hits.front()};
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return World::Get<Simulation>().Overlap(center, radius, layers);
}

void IgnoreLayerCollision(int first, int second, bool ignore) {
  World::Get<Simulation>().IgnoreLayers(first, second, ignore);
}

}  // namespace Engine::Physics
