#pragma once

#include "exploration/objects/visual_loader.h"

namespace Engine {
class BoxCollider;
}

namespace Brinehold {

class FoamTrailEffect;

// The selected ship as it looks on the map, with the trigger by which islands notice it.
class PlayerShip final : public VisualLoader {
 public:
  // Everything afloat on the map is shown this much larger than its model, to be seen among the streets.
  static constexpr float MapScale = 4;

  void SetColliderActive(bool isActive);
  void SetFoamTrailEffectVisibility(bool isVisible);

 private:
  void Assemble() override;
  void Start() override { StartRoutine(LoadSelectedShip()); }
  void LateUpdate() override;

  Engine::Routine LoadSelectedShip();
  void OnShipLoaded();

  Engine::Ref<Engine::Object> _hull;
  Engine::Ref<Engine::BoxCollider> _collider;
  Engine::Ref<FoamTrailEffect> _foamTrailEffect;
  float _shownHeading = 0;
};

}  // namespace Brinehold
