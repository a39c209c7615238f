#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

struct RaycastHit {
  Ref<Collider> Target;
  Vec3 Point{0};
  Vec3 Normal{0};
  float Distance = 0;
};

// Queries see the colliders, triggers too, where their objects are now.
namespace Physics {

inline constexpr LayerMask RaycastLayers = ~MaskOf(IgnoreRaycastLayer);
inline constexpr float FarthestRay = 10'000;

// Nearest first. A ray does not hit a collider that it starts in.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = FarthestRay,
                                   LayerMask layers = RaycastLayers);
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = FarthestRay,
                                  LayerMask layers = RaycastLayers);
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = AllLayers);

// Whether two layers meet at all, as triggers or as solids. All do at first, and again in each new scene.
void IgnoreLayerCollision(int first, int second, bool ignore = true);

}  // namespace Physics
}  // namespace Engine
