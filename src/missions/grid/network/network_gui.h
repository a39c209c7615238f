#pragma once

#include "missions/grid/network/lobby_entries.h"
#include "missions/grid/network/seating.h"

namespace Hexmarch {

class NetworkConnection;

// The screen before a networked battle: connect, find a room, choose a side and get ready. When the room is
// full and ready, it makes the other devices' players remote, hides itself and starts the board, which must
// therefore not start by itself.
class NetworkGUI : public Engine::Component {
 public:
  // `maxPlayers` is the size of the rooms that this device makes or looks for.
  NetworkGUI(Ref<NetworkConnection> connection, Ref<CellGrid> cellGrid, int maxPlayers = 2,
             Engine::Sprite backdrop = {})
      : _networkConnection(std::move(connection)),
        _cellGrid(std::move(cellGrid)),
        _maxPlayers(maxPlayers),
        _backdrop(std::move(backdrop)) {}

  void Build(LobbyBuilder& ui);

  void ConnectToServer();
  void JoinQuickMatch();
  void RefreshLobby();

 private:
  void BuildLobby(LobbyBuilder& ui);
  void BuildRoom(LobbyBuilder& ui);
  void Start() override;

  void SetStatus(const std::string& status);
  Routine ListRooms();
  void OnServerConnected();
  void OnRoomJoined(const RoomData& roomData);
  void OnRoomExited();
  void ShowRoom(bool isInRoom);
  void CreatePlayerPanel(const NetworkUser& user);
  void OnPlayerLeftRoom(const NetworkUser& user);

  void OnLocalNumberTyped(const std::string& text);
  void OnLocalReadySwitched(bool isReady);
  void OnPlayerNumberChanged(const std::string& senderId, const ActionParams& actionParams);
  void OnIsReadyChanged(const std::string& senderId, const ActionParams& actionParams);
  bool MaySpeakFor(const std::string& senderId, const ActionParams& actionParams) const;
  void FollowSeating();

  std::vector<Ref<Player>> ActivePlayers() const;
  Routine SetUpMatch();

  Ref<NetworkConnection> _networkConnection;
  Ref<CellGrid> _cellGrid;
  int _maxPlayers;
  Engine::Sprite _backdrop;

  Ref<Ui::Label> _statusText, _roomNameText, _sidesText, _noRoomsText;
  Ref<Engine::Object> _connectPanel, _lobbyPanel, _roomPanel, _roomList, _playerList;
  Ref<Ui::InputField> _usernameInput, _createRoomNameInput, _joinRoomNameInput;
  Ref<Ui::Button> _connectButton, _quickMatchButton;
  Ref<Ui::Toggle> _isPrivateToggle;

  NetworkUser _localUser;
  Seating _seating;
  std::map<std::string, Ref<PlayerPanel>> _playerPanels;
  Engine::RoutineHandle _listing;
  bool _isMatchSetUp = false;
};

}  // namespace Hexmarch
