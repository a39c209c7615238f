#pragma once

#include "engine/physics/collider.h"

namespace Brinehold {

// The hidden chest. It comes to light when one of the player's units walks onto or over its place.
class CollectableChest final : public Engine::Component {
 public:
  void Initialize(Engine::Vec3 position);
  void SetVisualState(bool isShown) { _chestVisuals->SetActive(isShown); }

  Engine::Event<CollectableChest&> Collected;

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);
  void Reveal(const Engine::Object& finder);

  Engine::Ref<Engine::Object> _chestVisuals, _chestLid;
  Engine::Ref<Engine::Collider> _collider;
  bool _isFound = false;
};

}  // namespace Brinehold
