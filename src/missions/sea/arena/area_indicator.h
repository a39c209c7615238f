#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// A ring on the water that shows where a shot will land. It is hidden until it has a target.
class AreaIndicator final : public Engine::Component {
 public:
  // The alpha is that of the wash inside the rim.
  explicit AreaIndicator(Engine::Color color) : _indicatorColor(color) {}

  // The ring stays there, however its parent moves.
  void SetTarget(Engine::Vec3 position, float radius);
  void Hide() { SetActive(false); }

 private:
  void Assemble() override;
  void LateUpdate() override;

  Engine::Color _indicatorColor;
  Engine::Vec3 _targetPosition{0};
  float _radius = 1;
  Ref<Engine::Object> _pulse;
};

}  // namespace Brinehold
