#pragma once

#include "engine/scene/component.h"

namespace Engine {
class BoxCollider;
}

namespace Brinehold {

class FoamTrailEffect;
class ShipModel;

// The selected ship as it looks on the map, with the trigger by which islands notice it.
class PlayerShip final : public Engine::Component {
 public:
  // A ship on the map is shown this much larger than its model, to be seen among the streets.
  static constexpr float MapScale = 5;

  void SetColliderActive(bool isActive);
  void SetFoamTrailEffectVisibility(bool isVisible);

 private:
  void Assemble() override;
  void Start() override;
  void LateUpdate() override;

  void FitCollider();

  Engine::Ref<Engine::Object> _hull;
  Engine::Ref<ShipModel> _model;
  Engine::Ref<Engine::BoxCollider> _collider;
  Engine::Ref<FoamTrailEffect> _foamTrailEffect;
  Engine::Quat _shownRotation = Engine::NoRotation;
};

}  // namespace Brinehold
