/*
 * Carries actions between this board and the remote ones. Outward, the board's and the abilities'
 * events are sent unless they are marked as network invoked. Inward, Receive checks the code and
 * the sender and calls a handler; the handlers for battle actions only queue a routine, and
 * ProcessEvents runs these one at a time once the game has started. Each routine checks again, at
 * its own turn, whether the sender may act. Leaves go through the same queue once a game is
 * expected.
 */
#include "missions/grid/network/network_connection.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "missions/grid/abilities/ability.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/network/remote_player.h"

namespace Hexmarch {

namespace Console = Engine::Console;

void NetworkConnection::Awake() {
  AddHandler(
      [this](const std::string& senderId, const ActionParams&) { Enqueue(HandleRemoteTurnEnding(senderId)); },
      static_cast<int64_t>(OpCode::TurnEnded));
  AddHandler(
      [this](const std::string& senderId, const ActionParams& actionParams) {
        Enqueue(HandleRemoteAbilityUsed(senderId, actionParams));
      },
      static_cast<int64_t>(OpCode::AbilityUsed));
}

void NetworkConnection::Start() {
  _cellGrid->GameStarted.Subscribe(*this, [this] { _hasGameStarted = true; });
  _cellGrid->UnitAdded.Subscribe(*this, [this](const UnitCreatedEventArgs& added) { Watch(added.unit); });
  _cellGrid->TurnEnded.Subscribe(*this, [this](bool isNetworkInvoked) {
    // A replayed turn arrives here with true. Sending it again would echo it between the devices.
    if (!isNetworkInvoked) Send(OpCode::TurnEnded, {});
  });
}

void NetworkConnection::AddHandler(Handler handler, int64_t opCode) {
  // When the code is taken, emplace keeps the first handler and reports false.
  if (!_handlers.emplace(opCode, std::move(handler)).second) {
    throw std::logic_error(fmt::format("The code {} has a handler already", opCode));
  }
}

// A negative seed wraps to a large unsigned value, and to the same one on every device.
void NetworkConnection::InitializeRng(int seed) { Engine::Random().Seed(static_cast<uint64_t>(seed)); }

const NetworkUser* NetworkConnection::FindUser(std::string_view userId) const {
  const auto user =
      std::find_if(_users.begin(), _users.end(), [&](const auto& u) { return u.UserID == userId; });
  // The pointer leads into _users, so it holds only until a user is added or removed.
  return user == _users.end() ? nullptr : &*user;
}

bool NetworkConnection::IsGameRunning() const {
  return _hasGameStarted && _cellGrid && !_cellGrid->GameFinished();
}

void NetworkConnection::LogDropped(std::string_view senderId, std::string_view reason) {
  Console::Warning("Dropped a message from {0}: {1}", senderId, reason);
}

void NetworkConnection::InvokeServerConnected() {
  Console::Info("Server connected");
  ServerConnected.Raise();
}

void NetworkConnection::InvokeRoomJoined(const RoomData& roomData) {
  Console::Info("Joined room: {0}; players inside: {1}", roomData.RoomID, roomData.Users.size());
  _users = roomData.Users;
  RoomJoined.Raise(roomData);
}

void NetworkConnection::InvokeRoomExited() {
  Console::Info("Exited room");
  _users.clear();
  // Actions still waiting belong to the room just left and must not be replayed.
  _eventQueue.clear();
  RoomExited.Raise();
}

void NetworkConnection::InvokePlayerEnteredRoom(const NetworkUser& user) {
  Console::Info("Player {0} entered room", user.UserID);
  // A user announced twice is stored once, though the event is raised both times.
  if (!FindUser(user.UserID)) _users.push_back(user);
  PlayerEnteredRoom.Raise(user);
}

void NetworkConnection::InvokePlayerLeftRoom(const NetworkUser& user) {
  Console::Info("Player {0} left room", user.UserID);
  // Suppose a user uses an ability, ends the turn and leaves. Removed at once, the user would be
  // unknown to MayActNow when the two queued actions came up, and both would be dropped here.
  // Queued behind them, the leave takes effect last.
  if (_isGameExpected || _hasGameStarted) {
    Enqueue(HandleLeave(user));
  } else {
    AnnounceLeave(user);
  }
}

void NetworkConnection::Receive(const std::string& senderId, int64_t opCode,
                                const ActionParams& actionParams) {
  const auto handler = _handlers.find(opCode);
  if (handler == _handlers.end()) return LogDropped(senderId, fmt::format("the code {} is unknown", opCode));
  if (!FindUser(senderId)) return LogDropped(senderId, "the sender is not in the room");
  handler->second(senderId, actionParams);
}

void NetworkConnection::Watch(Unit& unit) {
  for (const Ref<Ability>& ability : unit.Abilities()) Watch(*ability);
  unit.AbilityAddded.Subscribe(*this, [this](const AbilityAddedEventArgs& added) { Watch(added.ability); });
}

void NetworkConnection::Watch(Ability& ability) {
  // Dropping an earlier subscription first means that an ability watched twice still sends each
  // use once.
  ability.AbilityUsed.Unsubscribe(*this);
  ability.AbilityUsed.Subscribe(*this, [this](bool isNetworkInvoked, const ActionParams& actionParams) {
    if (!isNetworkInvoked) Send(OpCode::AbilityUsed, actionParams);
  });
}

// A routine does nothing until it is started, so each replay looks at the board as it is at its own turn.
void NetworkConnection::Enqueue(Routine replay) {
  _eventQueue.push_back(std::move(replay));
  // One runner serves the whole queue. It ends when the queue is empty, so the next arrival starts
  // a new one.
  if (!_processingEvents.IsRunning()) _processingEvents = StartRoutine(ProcessEvents());
}

Routine NetworkConnection::ProcessEvents() {
  // Actions may arrive from a faster device before this board has started. They wait here.
  co_await Engine::Until{[this] { return _hasGameStarted; }};
  while (!_eventQueue.empty()) {
    // The replay is moved out and popped before it runs, so clearing the queue meanwhile does not
    // destroy the routine being awaited. Whatever is queued during the wait is picked up by the
    // loop.
    Routine replay = std::move(_eventQueue.front());
    _eventQueue.pop_front();
    co_await replay;
  }
}

// The id is taken by value because the routine runs later, when the caller's string may be gone.
Routine NetworkConnection::HandleRemoteTurnEnding(std::string senderId) {
  if (!MayActNow(senderId)) co_return LogDropped(senderId, "it is not the sender's turn");
  _cellGrid->EndTurn(true);
  co_await Engine::NextFrame{};
}

Routine NetworkConnection::HandleRemoteAbilityUsed(std::string senderId, ActionParams actionParams) {
  if (!MayActNow(senderId)) co_return LogDropped(senderId, "it is not the sender's turn");
  const Ref<Ability> ability = FindPlayableAbility(actionParams);
  // The message is checked from the outside in: the sender's turn, then a known ability of the
  // current player, then the parameters. Nothing on the board is touched until all three hold.
  if (!ability) co_return LogDropped(senderId, "it names no ability of a unit that may act");
  if (!ability->IsWellFormed(actionParams)) co_return LogDropped(senderId, "its parameters are malformed");

  ability->OnAbilitySelected(*_cellGrid);
  std::optional<Routine> use;
  try {
    // True marks the use as a replay, so that Watch does not send it back. Only what the call
    // itself throws is caught here; the routine is awaited after the try, and `use` stays empty if
    // the call threw.
    use = ability->Apply(_cellGrid, std::move(actionParams), true);
  } catch (const std::logic_error&) {
    LogDropped(senderId, "that ability cannot be used from afar");
  }
  if (use) co_await *use;
}

Routine NetworkConnection::HandleLeave(NetworkUser user) { co_return AnnounceLeave(user); }

void NetworkConnection::AnnounceLeave(const NetworkUser& user) {
  // Users compare by id alone. The user is removed before the event, so listeners no longer find
  // them through FindUser.
  std::erase(_users, user);
  PlayerLeftRoom.Raise(user);
}

bool NetworkConnection::MayActNow(const std::string& senderId) const {
  const NetworkUser* sender = FindUser(senderId);
  if (!sender || !IsGameRunning()) return false;
  // The reference is empty when the current player is not a remote one, so nobody else can act in
  // a local player's turn.
  const Ref<RemotePlayer> player = _cellGrid->CurrentPlayer().As<RemotePlayer>();
  return player && player->IsPlayedBy(*sender);
}

Ref<Ability> NetworkConnection::FindPlayableAbility(const ActionParams& actionParams) const {
  const std::optional<int> unitId = ReadInt(actionParams, UnitIdKey);
  const std::optional<int> abilityId = ReadInt(actionParams, AbilityIdKey);
  for (const Ref<Unit>& unit : _cellGrid->GetCurrentPlayerUnits()) {
    // An id that is missing or unreadable is an empty optional, which equals no number, so such a
    // message finds nothing.
    if (unit->UnitID != unitId) continue;
    for (const Ref<Ability>& ability : unit->Abilities()) {
      if (ability && ability->AbilityID == abilityId) return ability;
    }
  }
  return {};
}

}  // namespace Hexmarch
