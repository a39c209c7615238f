#pragma once

#include <deque>

#include "engine/core/random.h"
#include "missions/grid/network/network_connection.h"

namespace Hexmarch {

class MemoryConnection;

// A relay with rooms. What it hands to one device arrives in order, each after a random delay.
struct MemoryServer {
  struct Room {
    std::string Name;
    int Size;
    bool IsPrivate;
    std::vector<MemoryConnection*> Members;
  };

  std::deque<Room> Rooms;  // A room's id is its position.
  Engine::RandomSource Delays;
  int LongestDelayFrames = 0;
};

class MemoryConnection : public NetworkConnection {
 public:
  MemoryConnection(Ref<CellGrid> cellGrid, MemoryServer& server, std::string userId)
      : NetworkConnection(std::move(cellGrid)), User{.UserID = std::move(userId)}, _server(server) {}

  void ConnectToServer(const std::string& userName, const ActionParams&) override;
  void JoinQuickMatch(int maxPlayers, const ActionParams&) override;
  void CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate, const ActionParams&) override;
  void JoinRoomByName(const std::string& roomName) override;
  void JoinRoomByID(const std::string& roomID) override;
  void LeaveRoom() override;
  Engine::Pending<std::vector<RoomData>> GetRoomList() override;
  void SendMatchState(int64_t opCode, const ActionParams& actionParams) override;

  using NetworkConnection::Receive;

  NetworkUser User;
  std::vector<std::pair<int64_t, ActionParams>> Sent;

 private:
  void Update() override;
  void Deliver(Engine::Action arrival);
  void TellOthers(const std::function<void(MemoryConnection&)>& arrival);
  RoomData Describe(size_t roomIndex) const;

  MemoryServer& _server;
  MemoryServer::Room* _room = nullptr;
  std::deque<std::pair<int64_t, Engine::Action>> _inbox;  // With the frame at which each is due.
};

}  // namespace Hexmarch
