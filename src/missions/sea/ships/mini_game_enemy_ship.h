#pragma once

#include "missions/sea/ships/battle_ship.h"

namespace Brinehold {

// A pirate. It wanders over the arena, and fires ahead of the player's ship whenever that is in range.
class MiniGameEnemyShip final : public BattleShip {
 public:
  // Just short of five plain balls, so that the first level of the captain's strikes saves one.
  static constexpr float BaseHealth = 48;
  static constexpr float Range = 150;
  static constexpr float ShootingInterval = 2;
  static constexpr int BallDamage = 10;

  explicit MiniGameEnemyShip(Engine::NavSurface& waters);

  void GetDamage(int damage);
  void HideAreaIndicator();
  void PlayerInRange(bool isInRange) { _canShoot = isInRange; }

  Engine::Vec3 Velocity() const;

 private:
  void Assemble() override;
  void Start() override;
  void Update() override;

  void SetRandomDestination();
  void SetInitialShootingTime();
  Engine::Vec3 CalculatePlayerFuturePosition(float seconds) const;
  void Shoot();
  void Sink();
  void LeaveWreck();

  Ref<Engine::NavSurface> _waters;
  Ref<Engine::NavAgent> _navMeshAgent;
  Ref<AreaIndicator> _areaIndicator;
  Ref<MiniGamePlayerShip> _playerShip;
  double _nextShotTime = 0;
  bool _canShoot = false;
};

}  // namespace Brinehold
