/*
 * Lets the board wait in a remote-turn state while another device plays this side, and has the
 * host end the turn once _playerLeft says that the owner is gone.
 */
#include "missions/grid/network/remote_player.h"

#include "engine/core/log.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/network/network_connection.h"

namespace Hexmarch {

void RemotePlayer::Initialize(CellGrid& cellGrid) {
  _cellGrid = cellGrid;
  // A departure before this moment would not reach the handler subscribed below.
  _playerLeft = _ownerId && !_networkConnection->FindUser(*_ownerId);
  _networkConnection->PlayerLeftRoom.Subscribe(*this, &RemotePlayer::OnPlayerLeftRoom);
}

void RemotePlayer::Play(CellGrid& cellGrid) {
  cellGrid.Enter<CellGridStateRemotePlayerTurn>();
  if (_playerLeft && _networkConnection->IsHost()) StartRoutine(PassTurn());
}

bool RemotePlayer::IsPlayedBy(const NetworkUser& user) const {
  return _ownerId && !_playerLeft ? user.UserID == _ownerId : user.IsHost;
}

void RemotePlayer::OnPlayerLeftRoom(const NetworkUser& user) {
  if (user.UserID != _ownerId || ReadInt(user.CustomProperties, PlayerNumberProperty) != PlayerNumber) return;
  Engine::Console::Info("Remote player left");
  _playerLeft = true;
  // Play already ran for this turn while the owner was present, so it runs again to have the turn
  // passed.
  if (_networkConnection->IsGameRunning() && _cellGrid->CurrentPlayerNumber() == PlayerNumber)
    Play(*_cellGrid);
}

// A frame later, or departed players who have only each other left would pass the turn round for ever.
Routine RemotePlayer::PassTurn() {
  co_await Engine::NextFrame{};
  // The turn may have moved on during the wait, and EndTurn would then cut another player's short.
  if (_networkConnection->IsGameRunning() && _cellGrid->CurrentPlayerNumber() == PlayerNumber)
    _cellGrid->EndTurn(false);
}

}  // namespace Hexmarch
