#pragma once

#include <deque>

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"
#include "missions/grid/network/messages.h"

namespace Hexmarch {

// Keeps one board in step with those on other devices, each of which runs the whole battle: it sends what is
// done here, and replays what was done there, one action after another. A transport derives from it.
class NetworkConnection : public Engine::Component {
 public:
  using Handler = std::function<void(const std::string& senderId, const ActionParams& actionParams)>;

  // It must have started before the board places its units.
  explicit NetworkConnection(Ref<CellGrid> cellGrid) : _cellGrid(std::move(cellGrid)) {}

  // The transport. It answers through the Invoke operations and Receive, on the main thread.

  virtual void ConnectToServer(const std::string& userName, const ActionParams& customParams) = 0;
  virtual void JoinQuickMatch(int maxPlayers, const ActionParams& customParams) = 0;
  virtual void CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate,
                          const ActionParams& customParams) = 0;
  virtual void JoinRoomByName(const std::string& roomName) = 0;
  virtual void JoinRoomByID(const std::string& roomID) = 0;
  virtual void LeaveRoom() = 0;
  virtual Engine::Pending<std::vector<RoomData>> GetRoomList() = 0;
  // To every other user of the room. Messages and leaves arrive in the order of sending, whoever sent them.
  // The transport also keeps each user's custom properties in step with the lobby's messages.
  virtual void SendMatchState(int64_t opCode, const ActionParams& actionParams) = 0;

  virtual bool IsHost() const { return _isHost; }
  virtual void SetIsHost(bool isHost) { _isHost = isHost; }
  // The handler hears only members of the room. A code takes one handler: a second throws std::logic_error.
  virtual void AddHandler(Handler handler, int64_t opCode);
  // Gives every device the same random numbers.
  virtual void InitializeRng(int seed);

  void Send(OpCode opCode, const ActionParams& actionParams) {
    SendMatchState(static_cast<int64_t>(opCode), actionParams);
  }
  // Null for whoever is not in the room.
  const NetworkUser* FindUser(std::string_view userId) const;
  // The match is agreed, and other devices may be playing already: from now on leaves wait their turn.
  void ExpectGame() { _isGameExpected = true; }
  bool IsGameRunning() const;
  static void LogDropped(std::string_view senderId, std::string_view reason);

  Event<> ServerConnected, RoomExited;
  Event<const RoomData&> RoomJoined;
  Event<const NetworkUser&> PlayerEnteredRoom;
  // In a battle it waits its turn, behind whatever that user did before leaving.
  Event<const NetworkUser&> PlayerLeftRoom;
  Event<const std::string&> JoinRoomFailed, CreateRoomFailed;

 protected:
  // A transport that overrides these two runs them too.
  void Awake() override;
  void Start() override;

  void InvokeServerConnected();
  void InvokeRoomJoined(const RoomData& roomData);
  void InvokeRoomExited();
  void InvokePlayerEnteredRoom(const NetworkUser& user);
  void InvokePlayerLeftRoom(const NetworkUser& user);
  void InvokeCreateRoomFailed(const std::string& message) { CreateRoomFailed.Raise(message); }
  void InvokeJoinRoomFailed(const std::string& message) { JoinRoomFailed.Raise(message); }
  // `senderId` is the transport's own knowledge, never something that the message claims.
  void Receive(const std::string& senderId, int64_t opCode, const ActionParams& actionParams);

 private:
  void Watch(Unit& unit);
  void Watch(Ability& ability);

  void Enqueue(Routine replay);
  Routine ProcessEvents();
  Routine HandleRemoteTurnEnding(std::string senderId);
  Routine HandleRemoteAbilityUsed(std::string senderId, ActionParams actionParams);
  Routine HandleLeave(NetworkUser user);
  void AnnounceLeave(const NetworkUser& user);
  bool MayActNow(const std::string& senderId) const;
  Ref<Ability> FindPlayableAbility(const ActionParams& actionParams) const;

  Ref<CellGrid> _cellGrid;
  bool _isHost = false;
  bool _isGameExpected = false, _hasGameStarted = false;
  std::vector<NetworkUser> _users;
  std::map<int64_t, Handler> _handlers;
  std::deque<Routine> _eventQueue;
  Engine::RoutineHandle _processingEvents;
};

}  // namespace Hexmarch
