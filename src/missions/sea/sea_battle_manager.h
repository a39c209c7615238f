#pragma once

#include <vector>

#include "missions/sea/arena/arena_plan.h"
#include "missions/sea/sea_fwd.h"

namespace Brinehold {

// Fills the arena when the scene starts, keeps count of the pirates, and ends the mission.
class SeaBattleManager final : public Engine::Component {
 public:
  SeaBattleManager(ArenaPlan plan, MissionController& missionController, MiniGamePlayerShip& playerShip,
                   Engine::NavSurface& waters, SeaBattleHud& hud);

  MiniGamePlayerShip& PlayerShip() const { return *_playerShip; }
  // Those that are afloat or still going down.
  const std::vector<Ref<MiniGameEnemyShip>>& EnemyShips() const { return _enemyShips; }

  // The last one wins the battle.
  void RemoveShipFromList(const MiniGameEnemyShip& ship);
  // The player's ship is going down.
  void AnnounceDefeat();
  // Only the first call counts.
  void EndMission();
  // For debugging: leaves with every objective achieved.
  void SkipMission();

 private:
  void Assemble() override;
  void Start() override;
  void LateUpdate() override;

  void PlaceIslands();
  void PlacePirates();
  void PlaceCollectables();
  void Win();

  ArenaPlan _plan;  // Loses its sites as they are taken.
  Ref<MissionController> _missionController;
  Ref<MiniGamePlayerShip> _playerShip;
  Ref<Engine::NavSurface> _waters;
  Ref<SeaBattleHud> _hud;
  std::vector<Ref<MiniGameEnemyShip>> _enemyShips;
  bool _isWon = false;
};

}  // namespace Brinehold
