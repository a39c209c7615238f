#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// A floating repair kit, which only the player can pick up.
class HealthUpgrade final : public Engine::Component {
 public:
  static constexpr int HealAmount = 30;

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);

  bool _isTaken = false;
};

}  // namespace Brinehold
