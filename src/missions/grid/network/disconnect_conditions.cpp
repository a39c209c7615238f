/*
 * Turns the connection's room events into ends of the battle. Start subscribes, and the events
 * only update a field; the verdict comes later, when CheckCondition is asked, and a default
 * GameResult means that the battle goes on. Both conditions take their result from Walkover.
 */
#include "missions/grid/network/disconnect_conditions.h"

#include "missions/grid/board/cell_grid.h"
#include "missions/grid/network/network_connection.h"
#include "missions/grid/network/remote_player.h"

namespace Hexmarch {
namespace {

GameResult Walkover(const CellGrid& cellGrid) {
  GameResult result{.IsFinished = true};
  // A player that is neither human nor remote appears in neither list.
  for (const Ref<Player>& player : cellGrid.Players()) {
    if (player.As<HumanPlayer>()) result.WinningPlayers.push_back(player->PlayerNumber);
    if (player.As<RemotePlayer>()) result.LoosingPlayers.push_back(player->PlayerNumber);
  }
  return result;
}

}  // namespace

void HostDisconnedctedCondition::Start() {
  _networkConnection->RoomJoined.Subscribe(*this, [this] { _hostLeft = false; });
  // The mark is only added to, so a guest who leaves after the host does not wipe it out.
  _networkConnection->PlayerLeftRoom.Subscribe(*this,
                                               [this](const NetworkUser& user) { _hostLeft |= user.IsHost; });
}

GameResult HostDisconnedctedCondition::CheckCondition(CellGrid& cellGrid) {
  return _hostLeft ? Walkover(cellGrid) : GameResult{};
}

void PlayerDisconnectedCondition::Start() {
  _networkConnection->RoomJoined.Subscribe(*this, [this](const RoomData& room) {
    _networkPlayers.clear();
    for (const NetworkUser& user : room.Users) _networkPlayers.insert(user.UserID);
  });
  _networkConnection->PlayerEnteredRoom.Subscribe(
      *this, [this](const NetworkUser& user) { _networkPlayers.insert(user.UserID); });
  _networkConnection->PlayerLeftRoom.Subscribe(
      *this, [this](const NetworkUser& user) { _networkPlayers.erase(user.UserID); });
}

GameResult PlayerDisconnectedCondition::CheckCondition(CellGrid& cellGrid) {
  // The set is empty until a room is joined, so the test is for exactly one user, not for fewer
  // than two.
  return _networkPlayers.size() == 1 ? Walkover(cellGrid) : GameResult{};
}

}  // namespace Hexmarch
