#pragma once

#include <limits>

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// A cannon ball. Whoever fires it moves it; it strikes the first other ship in its way, or else the water.
// Once it has struck and its smoke has blown away it is hidden, and the next shot takes it up again.
class Ball final : public Engine::Component {
 public:
  static constexpr float FlightSeconds = 1;

  // Makes so many more balls, put away, so that the battle's first shots make none.
  static void Stock(int count);
  // A ball at the muzzle, at rest and shown: one that has been fired before if any is free.
  static Ball& Load(Engine::Vec3 muzzle);
  void InitBall(Engine::Object& shooter, int damage);
  // A pirate's, whose ring goes from the water when the ball strikes.
  void InitBall(MiniGameEnemyShip& pirate, int damage);

 private:
  void Assemble() override;
  void Update() override;
  void OnTriggerEnter(Engine::Collider& other);
  void HitShip();
  void HitWater();
  void Vanish();

  Ref<Engine::Object> _shooter;    // May sink while the ball is in the air.
  Ref<MiniGameEnemyShip> _pirate;  // The shooter, if it is a pirate.
  int _damage = 0;
  bool _isHit = false;
  double _putAwayTime = std::numeric_limits<double>::infinity();  // In game time, once it is fired.
  Ref<Engine::Collider> _collider;
  Ref<Engine::Object> _model;
  Ref<Engine::ParticleSystem> _trailFX;
};

}  // namespace Brinehold
