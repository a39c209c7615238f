#pragma once

#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// A floating bomb, which goes off under whichever ship touches it.
class BombObstacle final : public Engine::Component {
 public:
  static constexpr float Radius = 7;
  static constexpr int Damage = 20;

  bool HasExploded() const { return _hasExploded; }

 private:
  void Assemble() override;
  void OnTriggerEnter(Engine::Collider& other);
  void Explode();

  bool _hasExploded = false;
  Ref<Engine::Collider> _collider;
  Ref<Engine::Object> _model;
  Ref<Engine::ParticleSystem> _smokeTrail;
  Ref<Engine::ParticleSystem> _onWaterFX;
};

}  // namespace Brinehold
