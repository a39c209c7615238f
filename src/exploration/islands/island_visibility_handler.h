#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {
class SphereCollider;
}

namespace Brinehold {

// A sphere around an island that reports when the ship enters and leaves it. It begins deactivated.
class IslandVisibilityHandler final : public Engine::Component {
 public:
  // For a scene with islands: the spheres overlap nearly everything, and need to meet only the ship.
  static void MeetOnlyTheShip();

  void Init(std::function<void(bool)> onVisibilityChanged, float visibilityRange);
  // A ship that is inside already counts as entering.
  void Activate();
  void Deactivate();

 private:
  void Assemble() override;
  void Report(const Engine::Component& other, bool isVisible) const;

  std::function<void(bool)> _onVisiblityChanged;
  Engine::Ref<Engine::SphereCollider> _sphereCollider;
};

}  // namespace Brinehold
