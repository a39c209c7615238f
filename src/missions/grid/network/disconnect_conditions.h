#pragma once

#include <set>
#include <string>

#include "missions/grid/rules/game_end_condition.h"

// When either ends the battle, the people at this device win and the remote players lose.
namespace Hexmarch {

class NetworkConnection;

// The host has left.
class HostDisconnedctedCondition : public GameEndCondition {
 public:
  explicit HostDisconnedctedCondition(Ref<NetworkConnection> connection)
      : _networkConnection(std::move(connection)) {}

  GameResult CheckCondition(CellGrid& cellGrid) override;

 private:
  void Start() override;

  Ref<NetworkConnection> _networkConnection;
  bool _hostLeft = false;
};

// Everybody else has left.
class PlayerDisconnectedCondition : public GameEndCondition {
 public:
  explicit PlayerDisconnectedCondition(Ref<NetworkConnection> connection)
      : _networkConnection(std::move(connection)) {}

  GameResult CheckCondition(CellGrid& cellGrid) override;

 private:
  void Start() override;

  Ref<NetworkConnection> _networkConnection;
  std::set<std::string> _networkPlayers;  // User ids.
};

}  // namespace Hexmarch
