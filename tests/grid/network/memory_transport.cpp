/*
 * Stands in for a network relay inside one process. Connections share one MemoryServer and reach
 * each other through its rooms' member lists. An event is not run at once but put in the
 * receiver's inbox with the frame at which it is due, and Update runs it from there.
 */
#include "grid/network/memory_transport.h"

#include "hosts/simulated/simulated_parts.h"

namespace Hexmarch {

void MemoryConnection::ConnectToServer(const std::string& userName, const ActionParams&) {
  User.UserName = userName;
  Deliver([this] { InvokeServerConnected(); });
}

void MemoryConnection::JoinQuickMatch(int maxPlayers, const ActionParams&) {
  const std::vector<RoomData> rooms = *GetRoomList()->Poll();
  if (rooms.empty()) return CreateRoom("Quick match", maxPlayers, false, {});
  JoinRoomByID(rooms.front().RoomID);
}

void MemoryConnection::CreateRoom(const std::string& roomName, int maxPlayers, bool isPrivate,
                                  const ActionParams&) {
  if (roomName.empty()) return Deliver([this] { InvokeCreateRoomFailed("A room needs a name"); });
  // Rooms is a deque, so adding at the end leaves the _room pointers that other connections hold
  // valid.
  _server.Rooms.push_back({roomName, maxPlayers, isPrivate});
  JoinRoomByID(std::to_string(_server.Rooms.size() - 1));
}

void MemoryConnection::JoinRoomByName(const std::string& roomName) {
  for (size_t i = 0; i < _server.Rooms.size(); ++i) {
    if (_server.Rooms[i].Name == roomName) return JoinRoomByID(std::to_string(i));
  }
  Deliver([this, roomName] { InvokeJoinRoomFailed("No room is called " + roomName); });
}

void MemoryConnection::JoinRoomByID(const std::string& roomID) {
  const size_t index = std::stoul(roomID);
  _room = &_server.Rooms.at(index);
  // This must be read before the connection joins Members: whoever enters an empty room is its
  // host.
  User.IsHost = _room->Members.empty();
  User.CustomProperties.clear();
  SetIsHost(User.IsHost);
  _room->Members.push_back(this);
  Deliver([this, room = Describe(index)] { InvokeRoomJoined(room); });
  TellOthers([user = User](MemoryConnection& other) { other.InvokePlayerEnteredRoom(user); });
}

void MemoryConnection::LeaveRoom() {
  // The others are told first, because TellOthers needs _room, which the next line clears.
  TellOthers([user = User](MemoryConnection& other) { other.InvokePlayerLeftRoom(user); });
  std::erase(std::exchange(_room, nullptr)->Members, this);
  Deliver([this] { InvokeRoomExited(); });
}

Engine::Pending<std::vector<RoomData>> MemoryConnection::GetRoomList() {
  std::vector<RoomData> rooms;
  for (size_t i = 0; i < _server.Rooms.size(); ++i) {
    const RoomData room = Describe(i);
    // A room for three is listed with one or two members, but not with none or three. Quick match
    // chooses from this list too, so it passes over abandoned rooms.
    if (!_server.Rooms[i].IsPrivate && room.UserCount > 0 && room.UserCount < room.MaxUsers)
      rooms.push_back(room);
  }
  return Engine::Finished(rooms);
}

void MemoryConnection::SendMatchState(int64_t opCode, const ActionParams& actionParams) {
  Sent.emplace_back(opCode, actionParams);
  // The sender keeps its side and readiness in User, which Describe copies, so whoever joins later
  // learns them without having had the message.
  for (const auto& [key, value] : actionParams) {
    if (key == PlayerNumberKey) User.CustomProperties[PlayerNumberProperty] = value;
    if (key == IsReadyKey) User.CustomProperties[IsReadyProperty] = value;
  }
  TellOthers([=, id = User.UserID](MemoryConnection& other) { other.Receive(id, opCode, actionParams); });
}

void MemoryConnection::Update() {
  // Looking only at the front keeps the order: if the first entry is due at frame 9 and the second
  // at frame 5, both run at frame 9.
  while (!_inbox.empty() && _inbox.front().first <= Engine::Time::FrameCount()) {
    const Engine::Action arrival = std::move(_inbox.front().second);
    _inbox.pop_front();
    arrival();
  }
}

void MemoryConnection::Deliver(Engine::Action arrival) {
  // Range leaves out its upper bound, hence the + 1. A longest delay of 0 makes everything due in
  // the current frame.
  _inbox.emplace_back(Engine::Time::FrameCount() + _server.Delays.Range(0, _server.LongestDelayFrames + 1),
                      std::move(arrival));
}

void MemoryConnection::TellOthers(const std::function<void(MemoryConnection&)>& arrival) {
  if (!_room) return;
  for (MemoryConnection* other : _room->Members) {
    if (other != this) other->Deliver([other, arrival] { arrival(*other); });
  }
}

RoomData MemoryConnection::Describe(size_t roomIndex) const {
  const MemoryServer::Room& room = _server.Rooms[roomIndex];
  RoomData data{User,      {},        static_cast<int32_t>(room.Members.size()),
                room.Size, room.Name, std::to_string(roomIndex)};
  for (const MemoryConnection* member : room.Members) data.Users.push_back(member->User);
  return data;
}

}  // namespace Hexmarch
