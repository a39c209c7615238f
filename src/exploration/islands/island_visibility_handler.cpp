/*
 * Reports when the ship enters or leaves a sphere around its object. Assemble creates the trigger
 * disabled; Init must supply the callback and radius before Activate switches it on.
 */
#include "exploration/islands/island_visibility_handler.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "state/util/helmforge_constants.h"

namespace Brinehold {

using namespace Engine;
namespace Layers = HelmforgeConstants::Layers;

// Sets collision rules for the whole layer rather than for one handler, so that these large
// spheres meet the ship's layer and ignore all others, islands and each other included.
void IslandVisibilityHandler::MeetOnlyTheShip() {
  for (int layer = 0; layer < LayerCount; ++layer) {
    Physics::IgnoreLayerCollision(Layers::IslandVisibilityRange, layer, layer != Layers::PlayerShip);
  }
}

void IslandVisibilityHandler::Assemble() {
  GetObject().SetLayer(Layers::IslandVisibilityRange);
  _sphereCollider = GetObject().Add<SphereCollider>();
  _sphereCollider->IsTrigger = true;
  _sphereCollider->OnTriggerEnter.Subscribe(*this, [this](Collider& other) { Report(other, true); });
  _sphereCollider->OnTriggerExit.Subscribe(*this, [this](Collider& other) { Report(other, false); });
  Deactivate();
}

void IslandVisibilityHandler::Init(std::function<void(bool)> onVisibilityChanged, float visibilityRange) {
  _onVisiblityChanged = std::move(onVisibilityChanged);
  _sphereCollider->Radius = visibilityRange;
}

void IslandVisibilityHandler::Activate() { _sphereCollider->SetEnabled(true); }

void IslandVisibilityHandler::Deactivate() { _sphereCollider->SetEnabled(false); }

void IslandVisibilityHandler::Report(const Component& other, bool isVisible) const {
  // Checks the layer again, so the callback hears of the ship alone even if the layer rules have
  // not been set.
  if (_onVisiblityChanged && other.GetObject().Layer() == Layers::PlayerShip) _onVisiblityChanged(isVisible);
}

}  // namespace Brinehold
