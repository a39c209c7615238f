/*
 * Sets up the sea battle and reports its outcome to the mission controller. Start gives the
 * player's ship its crew bonuses, then puts islands, pirates and collectables on sites drawn from
 * the plan, using those sites up. From then on the list of pirates drives the battle: the HUD
 * points to the ships in it, and taking the last one off wins.
 */
#include "missions/sea/sea_battle_manager.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_surface.h"
#include "engine/tween/tweens.h"
#include "missions/launch/mission_controller.h"
#include "missions/sea/arena/sea_battle_island.h"
#include "missions/sea/hud/sea_battle_hud.h"
#include "missions/sea/hud/sea_battle_tutorial.h"
#include "missions/sea/ships/crew_bonus.h"
#include "missions/sea/ships/mini_game_enemy_ship.h"
#include "missions/sea/ships/mini_game_player_ship.h"
#include "state/services/general_services_manager.h"
#include "state/services/vibrix_manager.h"

namespace Brinehold {
namespace {

using namespace Engine;

constexpr int IslandsPerTemplate = 3;
constexpr size_t CollectableCount = 16;
constexpr float IslandClearance = 26;   // Between a shore and the middle of a pirate.
constexpr float VictorySeconds = 1.6f;  // To see the last pirate blow up.

// Makes the object on a site drawn at random, which is then taken. With no site left it makes nothing.
Object* Place(std::string_view name, Object& parent, const Template& build, std::vector<Vec3>& sites) {
  if (sites.empty()) return nullptr;
  const auto site = sites.begin() + Random().Range(0, static_cast<int>(sites.size()));
  Object& object = Instantiate(name, &parent, [&](Object& blank) {
    // The position is set before build runs, so that the components it adds find the object
    // already at its site.
    blank.SetPosition(*site);
    build(blank);
  });
  // The site can go only now, as the callback above reads it through this iterator.
  sites.erase(site);
  return &object;
}

}  // namespace

SeaBattleManager::SeaBattleManager(ArenaPlan plan, MissionController& missionController,
                                   MiniGamePlayerShip& playerShip, NavSurface& waters, SeaBattleHud& hud)
    : _plan(std::move(plan)),
      _missionController(missionController),
      _playerShip(playerShip),
      _waters(waters),
      _hud(hud) {}

void SeaBattleManager::Assemble() {
  GetObject().SetTag(SeaBattleTags::Manager);
  _hud->OnSkipRequested.Subscribe(*this, &SeaBattleManager::SkipMission);
}

void SeaBattleManager::Start() {
  _playerShip->InitCrewStats(CalculateAverageStatForCrew(CrewMemberType::Helmsman),
                             CalculateAverageStatForCrew(CrewMemberType::Medic),
                             CalculateAverageStatForCrew(CrewMemberType::Canoneer),
                             CalculateAverageStatForCrew(CrewMemberType::Observer));
  // Islands go first, so that the waters around them are blocked by the time the pirates are given
  // those waters to sail.
  PlaceIslands();
  PlacePirates();
  PlaceCollectables();
  // Counted from the list and not from the plan, as fewer pirates are placed when the sites run
  // out.
  _hud->SetShipCount(_enemyShips.size());
  _hud->Tutorial().ShowIfDue();
  GeneralServicesManager::Vibrix().TriggerHapticFeedback(HapticPreset::LightImpact);
}

void SeaBattleManager::LateUpdate() { _hud->PointOut(_enemyShips); }

void SeaBattleManager::PlaceIslands() {
  Object& parent = Object::Create("Islands");
  for (const Template& build : _plan.Islands) {
    for (int copy = 0; copy < IslandsPerTemplate; ++copy) {
      if (const Object* island = Place("SeaBattleIsland", parent, build, _plan.IslandSpawnPositions)) {
        // Blocks 30 + 26 = 56 units around the island's middle, which keeps a pirate's middle 26
        // units off the shore.
        _waters->Grid.BlockDisc(island->Position(), SeaBattleIsland::Radius + IslandClearance);
      }
    }
  }
}

void SeaBattleManager::PlacePirates() {
  Object& parent = Object::Create("Pirates");
  const Template build = [this](Object& ship) {
    // Runs only for a ship that got a site, so the list holds just the pirates really placed.
    _enemyShips.emplace_back(ship.Add<MiniGameEnemyShip>(*_waters));
  };
  for (int i = 0; i < _plan.EnemyShipCount; ++i) {
    Place("MiniGameEnemyShip", parent, build, _plan.PirateShipSpawnPositions);
  }
}

void SeaBattleManager::PlaceCollectables() {
  // Without templates the remainder below would divide by zero.
  if (_plan.Collectables.empty()) return;
  Object& parent = Object::Create("Interactables");
  for (size_t i = 0; i < CollectableCount; ++i) {
    // The templates take turns: with three of them, sixteen collectables come out as 6, 5 and 5,
    // if there are sites enough.
    const Template& build = _plan.Collectables[i % _plan.Collectables.size()];
    Place("Collectable", parent, build, _plan.CollectableSpawnPositions);
  }
}

void SeaBattleManager::RemoveShipFromList(const MiniGameEnemyShip& ship) {
  // A ship no longer listed changes nothing, so reporting the same sinking twice cannot win the
  // battle twice.
  if (std::erase_if(_enemyShips, [&](const auto& listed) { return listed.Get() == &ship; }) == 0) return;
  _hud->SetShipCount(_enemyShips.size());
  if (_enemyShips.empty()) Win();
}

void SeaBattleManager::Win() {
  // Set first, so that a defeat announced while the victory is still being shown brings up no
  // banner.
  _isWon = true;
  _missionController->CompleteObjective(MissionObjective::DefeatAllEnemies);
  _missionController->CompleteObjective(MissionObjective::DefeatPirates);
  // Both objectives must be complete before the mission is decided. The mission itself ends 1.6
  // seconds later, through the delayed call.
  _missionController->DecideMission();
  _hud->ShowVictory();
  Tweens::DelayedCall(*this, VictorySeconds, [this] { EndMission(); });
}

void SeaBattleManager::AnnounceDefeat() {
  // After a win only the banner is held back. The mission is decided again all the same, with its
  // objectives already complete.
  if (!_isWon) _hud->ShowDefeat();
  _missionController->DecideMission();
}

void SeaBattleManager::EndMission() { _missionController->OnMissionCompleted(); }

void SeaBattleManager::SkipMission() { _missionController->TestCompleteMissionSeaBattle(); }

}  // namespace Brinehold
