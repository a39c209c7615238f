#pragma once

#include "engine/tween/tween.h"
#include "missions/sea/sea_fwd.h"
#include "shell/kit/health_bar.h"

namespace Engine {
struct View;
}

namespace Brinehold {

// What the player's ship and a pirate have in common: a model in a wake, hit points, and the look of a hit.
class BattleShip : public Engine::Component {
 public:
  static constexpr float ModelScale = 3.4f;

  float Health() const { return _healthBar->CurrentValue(); }
  float MaxHealth() const { return _healthBar->MaxValue(); }
  bool IsDestroyed() const { return _isDestroyed; }
  // Whether any of it is on screen, or in that view of the main camera.
  bool IsInSight() const;
  bool IsInSight(const Engine::View& view) const;
  Engine::MeshRenderer& ReturnRenderer() const { return *_shipRenderer; }
  Engine::Vec3 Muzzle() const;

 protected:
  // Call it with the model in place under Hull(). `hullSize` is the box that balls and bombs can hit.
  void FitOut(Engine::Object& model, Engine::Vec3 hullSize, HealthBar::Side side);
  // Holds the model, and may be tilted, shrunk and sunk without moving the ship.
  Engine::Object& Hull() const { return *_shipModel; }
  void Assemble() override;

  // Fills the bar and hides it.
  void InitHealth(float maximum);
  // Shows the bar and flashes the hull: red for a loss, green for a gain.
  void ChangeHealth(int change);
  void PlayMuzzleFlash(Engine::Quat direction) const;

  bool _isDestroyed = false;
  Ref<Engine::Wake> _foamFX;
  Ref<Engine::ImpulseSource> _impulse;
  Ref<SeaBattleManager> _seaBattleManager;

 private:
  void Awake() override;

  Ref<Engine::Object> _shipModel;
  Ref<Engine::MeshRenderer> _shipRenderer;
  Ref<Engine::Object> _healthBarCanvas;
  Ref<HealthBar> _healthBar;
  Ref<Engine::ParticleSystem> _smoke;
  Engine::Tween _flash;
};

}  // namespace Brinehold
