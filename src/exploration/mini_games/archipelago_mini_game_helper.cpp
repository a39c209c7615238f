/*
 * Places a mini-game stage on open water and keeps it inactive between games. Each start spawns a
 * ship that the finish destroys, so the two calls must alternate: a second start would replace the
 * only reference to the first ship.
 */
#include "exploration/mini_games/archipelago_mini_game_helper.h"

#include "exploration/mini_games/mini_game_stage.h"
#include "exploration/player/player_ship.h"
#include "shell/ship/ship_model.h"

namespace Brinehold {
namespace {

using namespace Engine;

// Far enough from the harbour that the enlarged ship is never seen beside it.
const Vec3 OpenWater{420, 0, -520};
constexpr float Heading = 160;

}  // namespace

void ArchipelagoMiniGameHelper::Assemble() {
  SetActive(false);
  GetObject().SetPosition(OpenWater);
  GetObject().SetRotation(Euler(0, Heading, 0));
  // As a child of this object, the stage takes over its place and heading.
  _miniGameStage = Spawn<MiniGameStage>(&GetObject());
}

void ArchipelagoMiniGameHelper::OnMiniGameStarted(float spotDistance) {
  _miniGameStage->StartMiniGame(spotDistance);
  SetActive(true);
  _playerShip = Spawn<ShipModel>(&GetObject()).GetObject();
  _playerShip->SetLocalScale(PlayerShip::MapScale);
}

void ArchipelagoMiniGameHelper::OnMiniGameFinished() {
  _miniGameStage->FinishMiniGame();
  Destroy(_playerShip);
  SetActive(false);
}

}  // namespace Brinehold
