#pragma once

#include "missions/sea/ships/battle_ship.h"

namespace Brinehold {

class ShipCannons;
class ShipControls;

// The player's ship in the sea battle. It sails on by itself: a tap turns it, a double tap dodges, and a pull
// aims its cannons.
class MiniGamePlayerShip final : public BattleShip {
 public:
  static constexpr float BaseHealth = 140;
  static constexpr float BaseSpeed = 36;  // Metres a second.
  static constexpr float ReducedMoveSpeed = 14;
  static constexpr float RotationAngle = 30;  // For each tap.

  explicit MiniGamePlayerShip(Engine::VirtualCamera& camera);

  // Takes the crew's averages, once, after the ship has started.
  void InitCrewStats(float helmsman, float medic, float canoneer, float observer);

  // Pushes the ship away from that point for a second, at first with that speed.
  void BounceBack(Engine::Vec3 forceComingFrom, float knockBackForceMagnitude);
  void GetDamage(int damage);
  void GetHeal(int amount);

  Engine::Vec3 Velocity() const;

 private:
  void Assemble() override;
  void Start() override;
  void FixedUpdate() override;
  void BuildModel();
  void ConnectControls();

  Engine::Routine Turn(float degrees);
  // `side` is -1 for the left and +1 for the right.
  void Dodge(float side);
  void SetDodging(bool isDodging);
  void Shake(float direction, bool withYaw);
  Engine::Vec3 TakeBounceBackForce(Engine::Vec3 velocity);
  void Sink();

  Ref<Engine::VirtualCamera> _virtualCamera;
  Ref<Engine::Rigidbody> _rigidbody;
  Ref<ShipControls> _controls;
  Ref<ShipCannons> _cannons;
  Ref<Engine::ParticleSystem> _healFX;
  Ref<Engine::ParticleSystem> _dodgeFX;

  float _moveSpeed = BaseSpeed;
  int _cannonAmount = 1;
  Engine::Vec3 _moveOffset{0};  // The sideways speed of a dodge.
  Engine::Vec3 _bounceBackForce{0};
  bool _isBounceBacked = false;
  bool _isBounceBackForceAdjusted = false;
  Engine::Tween _shake;
};

}  // namespace Brinehold
