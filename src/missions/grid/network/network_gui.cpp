/*
 * Runs the lobby from connecting to the start of the battle. Buttons call the connection, and its
 * events switch between the lobby and the room. In a room, _seating holds who has which side and
 * who is ready, while _playerPanels holds a row for each user. Local edits and remote messages
 * both change _seating first and then call FollowSeating, which brings the controls into line and,
 * once the seating is complete, starts SetUpMatch. Build must come before Start, since the event
 * handlers write to the widgets.
 */
#include "missions/grid/network/network_gui.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/network/network_connection.h"
#include "missions/grid/network/remote_player.h"
#include "missions/grid/players/ai_player.h"

namespace Hexmarch {
namespace {

using Tone = LobbyBuilder::Tone;

std::optional<int> ParsePlace(const std::string& text) {
  // Wrapping the text as a message's parameter gives typed places exactly the reading that
  // received ones get.
  return ReadInt({{PlayerNumberKey, text}}, PlayerNumberKey);
}

}  // namespace

void NetworkGUI::Build(LobbyBuilder& ui) {
  ui.Page("Battle Lobby", _backdrop, [&] {
    _statusText = ui.Note("Not connected").Name("StatusText");
    _statusText->SetAlignment(Engine::Text::Alignment::Center);
    ui.Scroll([&] {
        _connectPanel = ui.Line([&] {
          _usernameInput = ui.Field("Your name").Name("UsernameInput").Grow();
          _connectButton = ui.Button("Connect", Tone::Go)
                               .Name("ConnectButton")
                               .OnClick(*this, &NetworkGUI::ConnectToServer);
        });
        // The lobby and the room are both built now and hidden. ShowRoom later shows one or the
        // other.
        _lobbyPanel = ui.Column([&] { BuildLobby(ui); }).Name("LobbyPanel").Gap(ui.Gap).Hidden();
        _roomPanel = ui.Column([&] { BuildRoom(ui); }).Name("RoomPanel").Gap(ui.Gap).Hidden();
      }).Gap(ui.Gap);
  });
}

void NetworkGUI::BuildLobby(LobbyBuilder& ui) {
  _quickMatchButton =
      ui.Button("Quick match", Tone::Go).Name("QuickMatchButton").OnClick(*this, &NetworkGUI::JoinQuickMatch);
  ui.Line([&] {
    _createRoomNameInput = ui.Field("New room").Name("CreateRoomNameInput").Grow();
    _isPrivateToggle = ui.Checkbox("Private").Name("IsPrivateToggle");
    ui.Button("Create", Tone::Plain).Name("CreateRoomButton").OnClick(*this, [this] {
      _networkConnection->CreateRoom(_createRoomNameInput->GetText(), _maxPlayers, _isPrivateToggle->IsOn(),
                                     {});
    });
  });
  ui.Line([&] {
    _joinRoomNameInput = ui.Field("A friend's room").Name("JoinRoomNameInput").Grow();
    ui.Button("Join", Tone::Plain).Name("JoinRoomButton").OnClick(*this, [this] {
      _networkConnection->JoinRoomByName(_joinRoomNameInput->GetText());
    });
  });
  ui.Line([&] {
    ui.Heading("Open rooms").Grow();
    ui.Button("Refresh", Tone::Plain).Name("RefreshButton").OnClick(*this, &NetworkGUI::RefreshLobby);
  });
  _noRoomsText = ui.Note("No rooms are listed. Refresh, or create your own.");
  _roomList = ui.Column().Gap(ui.Gap);
}

void NetworkGUI::BuildRoom(LobbyBuilder& ui) {
  ui.Line([&] {
    _roomNameText = ui.Heading().Name("RoomNameText").Grow();
    ui.Button("Leave", Tone::Leave).Name("LeaveRoomButton").OnClick(*this, [this] {
      _networkConnection->LeaveRoom();
    });
  });
  _playerList = ui.Column().Gap(ui.Gap);
  _sidesText = ui.Note();
}

void NetworkGUI::Start() {
  NetworkConnection& connection = *_networkConnection;
  connection.ServerConnected.Subscribe(*this, &NetworkGUI::OnServerConnected);
  connection.RoomJoined.Subscribe(*this, &NetworkGUI::OnRoomJoined);
  connection.RoomExited.Subscribe(*this, &NetworkGUI::OnRoomExited);
  connection.PlayerEnteredRoom.Subscribe(*this, [this](const NetworkUser& user) {
    CreatePlayerPanel(user);
    FollowSeating();
  });
  connection.PlayerLeftRoom.Subscribe(*this, &NetworkGUI::OnPlayerLeftRoom);
  connection.CreateRoomFailed.Subscribe(*this, &NetworkGUI::SetStatus);
  connection.JoinRoomFailed.Subscribe(*this, &NetworkGUI::SetStatus);

  // Wraps each lobby handler in the check on the sender, so that the handlers themselves may rely
  // on a panel for that sender. The connection stores these functions itself, and Guarded ties
  // them to this screen.
  const auto handle = [&](OpCode opCode, auto handler) {
    const auto checked = [this, handler](const std::string& senderId, const ActionParams& actionParams) {
      if (MaySpeakFor(senderId, actionParams)) (this->*handler)(senderId, actionParams);
    };
    connection.AddHandler(Engine::Guarded(*this, checked), static_cast<int64_t>(opCode));
  };
  handle(OpCode::PlayerNumberChanged, &NetworkGUI::OnPlayerNumberChanged);
  handle(OpCode::IsReadyChanged, &NetworkGUI::OnIsReadyChanged);
}

void NetworkGUI::ConnectToServer() {
  SetStatus("Connecting...");
  _networkConnection->ConnectToServer(_usernameInput->GetText(), {});
}

void NetworkGUI::JoinQuickMatch() {
  SetStatus("Looking for match...");
  _networkConnection->JoinQuickMatch(_maxPlayers, {});
}

void NetworkGUI::RefreshLobby() {
  // Without the stop, two quick presses would leave two listings waiting, and each would add its
  // rows to the same list.
  _listing.Stop();
  _listing = StartRoutine(ListRooms());
}

void NetworkGUI::SetStatus(const std::string& status) { _statusText->SetLiteralText(status); }

Routine NetworkGUI::ListRooms() {
  _roomList->DestroyChildren();
  const std::vector<RoomData> rooms = co_await Engine::Completion{_networkConnection->GetRoomList()};
  _noRoomsText->SetActive(rooms.empty());
  int number = 0;
  for (const RoomData& room : rooms) {
    RoomEntry& entry = *LobbyBuilder{*_roomList}.View<RoomEntry>();
    entry.Show(++number, room);
    entry.JoinButton->Clicked.Subscribe(*this,
                                        [this, id = room.RoomID] { _networkConnection->JoinRoomByID(id); });
  }
}

void NetworkGUI::OnServerConnected() {
  SetStatus("Connected");
  _connectButton->SetInteractable(false);
  _usernameInput->SetInteractable(false);
  ShowRoom(false);
}

void NetworkGUI::OnRoomJoined(const RoomData& roomData) {
  _createRoomNameInput->SetText("");
  _roomNameText->SetLiteralText(roomData.RoomName);
  // Set before the panels are created, since CreatePlayerPanel compares each user with it to find
  // the local one.
  _localUser = roomData.LocalUser;
  ShowRoom(true);

  // The set sorts the places and drops duplicates. With people at 1 and 0 and a computer at 2, the
  // note offers "0, 1".
  std::set<int> humanPlaces;
  for (const Ref<Player>& player : ActivePlayers()) {
    if (player.As<HumanPlayer>()) humanPlaces.insert(player->PlayerNumber);
  }
  _sidesText->SetText(
      fmt::format("Choose a side of your own ({}), then get ready.", fmt::join(humanPlaces, ", ")));
  // A new seating replaces that of the last room. It must come before the panels, which add their
  // users to it, and after the text, because the places are moved away here.
  _seating = {roomData.MaxUsers, std::move(humanPlaces)};
  for (const NetworkUser& user : roomData.Users) CreatePlayerPanel(user);
  SetStatus("Room joined");
  // Called once, after all the users are in, so that the seating is not judged while half filled.
  FollowSeating();
}

void NetworkGUI::OnRoomExited() {
  ShowRoom(false);
  SetStatus("Room exited");
}

void NetworkGUI::ShowRoom(bool isInRoom) {
  _connectPanel->SetActive(!isInRoom);
  _lobbyPanel->SetActive(!isInRoom);
  _roomPanel->SetActive(isInRoom);
  _quickMatchButton->SetInteractable(!isInRoom);
  // Rows and map are emptied together, so that no entry refers to a destroyed panel.
  _playerList->DestroyChildren();
  _playerPanels.clear();
}

void NetworkGUI::CreatePlayerPanel(const NetworkUser& user) {
  // Keeps a user who is announced twice from getting a second row.
  if (_playerPanels.contains(user.UserID)) return;
  PlayerPanel& panel = *LobbyBuilder{*_playerList}.View<PlayerPanel>();
  _playerPanels[user.UserID] = panel;
  // The user is in the map already, so the first row is number 1.
  panel.Show(static_cast<int>(_playerPanels.size()), user);
  // A user who was here earlier may have chosen already; the custom properties carry that choice
  // to a newcomer. A missing or unreadable flag counts as not ready.
  _seating.Add(user.UserID, ReadInt(user.CustomProperties, PlayerNumberProperty),
               ReadFlag(user.CustomProperties, IsReadyProperty).value_or(false));
  // Other users' controls stay locked, as Build left them, and change only through messages.
  if (user != _localUser) return;
  panel.PlayerNumber->TextChanged.Subscribe(*this, &NetworkGUI::OnLocalNumberTyped);
  panel.IsReady->Toggled.Subscribe(*this, &NetworkGUI::OnLocalReadySwitched);
}

void NetworkGUI::OnPlayerLeftRoom(const NetworkUser& user) {
  // Taking the entry out first leaves no panel in the map that is about to be destroyed. For an
  // unknown user the node is empty and nothing happens.
  if (const auto panel = _playerPanels.extract(user.UserID)) Engine::Destroy(panel.mapped()->GetObject());
  _seating.Remove(user.UserID);
  FollowSeating();
  // Not at once: the end conditions may hear of the leave after this screen.
  Engine::Tweens::DelayedCall(*this, 0, [this] {
    // Asked when the call runs, not when the user left. A leave in the lobby has no battle to end.
    if (_networkConnection->IsGameRunning()) _cellGrid->CheckGameFinished();
  }).IgnoreTimeScale();
}

void NetworkGUI::OnLocalNumberTyped(const std::string& text) {
  const std::optional<int> place = ParsePlace(text);
  // Only a choice that the seating accepts is sent, so the others never hear of a refused one.
  if (place && _seating.Choose(_localUser.UserID, *place)) {
    _networkConnection->Send(OpCode::PlayerNumberChanged,
                             {{UserIdKey, _localUser.UserID}, {PlayerNumberKey, text}});
  }
  // Needed after a refusal too, since the text has changed and may no longer allow getting ready.
  FollowSeating();
}

void NetworkGUI::OnLocalReadySwitched(bool isReady) {
  if (_seating.SetReady(_localUser.UserID, isReady)) {
    _networkConnection->Send(OpCode::IsReadyChanged,
                             {{UserIdKey, _localUser.UserID}, {IsReadyKey, FlagText(isReady)}});
  }
  // If the seating refused, this sets the checkbox back to what the seating holds.
  FollowSeating();
}

void NetworkGUI::OnPlayerNumberChanged(const std::string& senderId, const ActionParams& actionParams) {
  const std::optional<int> place = ReadInt(actionParams, PlayerNumberKey);
  // The choice is tried on the seating before the panel shows it, so a refused place leaves the
  // row as it was.
  if (!place || !_seating.Choose(senderId, *place))
    return NetworkConnection::LogDropped(senderId, "that place cannot be chosen");
  _playerPanels.at(senderId)->PlayerNumber->SetTextSilently(std::to_string(*place));
  FollowSeating();
}

void NetworkGUI::OnIsReadyChanged(const std::string& senderId, const ActionParams& actionParams) {
  const std::optional<bool> isReady = ReadFlag(actionParams, IsReadyKey);
  if (!isReady || !_seating.SetReady(senderId, *isReady))
    return NetworkConnection::LogDropped(senderId, "the sender cannot be ready");
  FollowSeating();
}

bool NetworkGUI::MaySpeakFor(const std::string& senderId, const ActionParams& actionParams) const {
  const auto subject = actionParams.find(UserIdKey);
  // The message names its subject, but the sender's id comes from the transport. The two must
  // agree, so users can change only their own place and readiness.
  if (subject == actionParams.end() || subject->second != senderId) {
    NetworkConnection::LogDropped(senderId, "it speaks for another user");
    return false;
  }
  // These cases are dropped without a log entry: an echo of the local user, a user without a
  // panel, and anything that comes after the seating has been settled.
  return senderId != _localUser.UserID && _playerPanels.contains(senderId) && !_isMatchSetUp;
}

void NetworkGUI::FollowSeating() {
  const std::string& localId = _localUser.UserID;
  // Once the match is being set up the seating is frozen, which also prevents a second SetUpMatch.
  if (_isMatchSetUp || !_playerPanels.contains(localId)) return;
  // Two users may have taken one place at the same moment. Both step back.
  if (_seating.IsReady(localId) && !_seating.HasOwnPlace(localId)) return OnLocalReadySwitched(false);

  // Set silently, because an audible change to the local checkbox would count as a click and be
  // sent.
  for (const auto& [userId, panel] : _playerPanels) panel->IsReady->SetOnSilently(_seating.IsReady(userId));
  const PlayerPanel& own = *_playerPanels.at(localId);
  // A user who is ready must step back before choosing another side.
  own.PlayerNumber->SetInteractable(!_seating.IsReady(localId));
  // Both tests are needed. After choosing 1 and clearing the field, the seating still holds 1
  // while the text shows nothing, so the checkbox locks until a place can be read again.
  own.IsReady->SetInteractable(ParsePlace(own.PlayerNumber->GetText()) && _seating.HasOwnPlace(localId));
  if (_seating.IsComplete()) StartRoutine(SetUpMatch());
}

std::vector<Ref<Player>> NetworkGUI::ActivePlayers() const {
  std::vector<Ref<Player>> players;
  // Reads the players from the scene's objects, because the lobby needs them before the board is
  // initialised.
  for (const Engine::Object* child : _cellGrid->PlayersParent->Children()) {
    if (const Ref<Player> player = child->Get<Player>(); player && child->IsActive())
      players.push_back(player);
  }
  return players;
}

Routine NetworkGUI::SetUpMatch() {
  _isMatchSetUp = true;
  // Other devices may start sooner, so from here on a leave has to queue behind the actions sent
  // before it.
  _networkConnection->ExpectGame();
  for (const Ref<Player>& player : ActivePlayers()) {
    // Stays empty for a player that is not a person's, which tells the two kinds apart below.
    std::optional<std::string> owner;
    // A person's place that nobody took is like one whose user has left.
    if (player.As<HumanPlayer>()) owner = _seating.UserAt(player->PlayerNumber).value_or("");
    // Every device decides for itself which players it runs. Say users A and B hold sides 0 and 1,
    // nobody holds 2, and a computer plays 3. On A's device, 1 and 2 become remote, and 3 does so
    // only if A is not the host. So each side taken by a user is local on that user's device
    // alone, and the computer runs on the host.
    const bool isRemote =
        owner ? owner != _localUser.UserID : player.As<AIPlayer>() && !_networkConnection->IsHost();
    if (!isRemote) continue;
    // The remote player joins the same object and takes over the number; only the old component is
    // destroyed, not the object.
    player->GetObject().Add<RemotePlayer>(player->PlayerNumber, _networkConnection, owner);
    Engine::Destroy(player);
  }
  // The replaced players go at the end of this frame.
  co_await Engine::NextFrame{};
  SetActive(false);
  _cellGrid->InitializeAndStart();
}

}  // namespace Hexmarch
