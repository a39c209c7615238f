#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// A cannon ball. Whoever fires it moves it; it strikes the first other ship in its way, or else the water.
class Ball final : public Engine::Component {
 public:
  static constexpr float FlightSeconds = 1;

  void InitBall(Engine::Object& shooter, int damage);

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);
  void HitShip();
  void HitWater();
  void Vanish();

  Ref<Engine::Object> _shooter;  // May sink while the ball is in the air.
  int _damage = 0;
  bool _isHit = false;
  Ref<Engine::Collider> _collider;
  Ref<Engine::Object> _model;
  Ref<Engine::ParticleSystem> _trailFX;
};

}  // namespace Brinehold
