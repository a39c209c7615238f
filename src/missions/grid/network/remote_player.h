#pragma once

#include "missions/grid/network/messages.h"
#include "missions/grid/players/player.h"

namespace Hexmarch {

class NetworkConnection;

// A side that is played on another device. Once its user has left, the host passes its turns.
class RemotePlayer : public Player {
 public:
  // Without an owner it is a computer player, which runs on the host.
  RemotePlayer(int playerNumber, Ref<NetworkConnection> connection, std::optional<std::string> ownerId)
      : Player(playerNumber), _networkConnection(std::move(connection)), _ownerId(std::move(ownerId)) {}

  void Initialize(CellGrid& cellGrid) override;
  void Play(CellGrid& cellGrid) override;
  bool IsPlayedBy(const NetworkUser& user) const;

 private:
  void OnPlayerLeftRoom(const NetworkUser& user);
  Routine PassTurn();

  Ref<NetworkConnection> _networkConnection;
  Ref<CellGrid> _cellGrid;
  std::optional<std::string> _ownerId;
  bool _playerLeft = false;
};

}  // namespace Hexmarch
