#pragma once

#include "missions/grid/fwd.h"
#include "missions/grid/network/lobby_builder.h"
#include "missions/grid/network/messages.h"

namespace Hexmarch {

// One room in the lobby's list.
class RoomEntry : public Engine::Component {
 public:
  void Build(LobbyBuilder& ui);
  void Show(int number, const RoomData& room);

  Ref<Ui::Button> JoinButton;

 private:
  Ref<Ui::Label> _number, _roomNameText, _roomCapacityText;
};

// One user in a room. Both controls are locked until the screen opens them for the local user.
class PlayerPanel : public Engine::Component {
 public:
  void Build(LobbyBuilder& ui);
  void Show(int number, const NetworkUser& user);

  Ref<Ui::InputField> PlayerNumber;
  Ref<Ui::Toggle> IsReady;

 private:
  Ref<Ui::Label> _number, _playerName;
};

}  // namespace Hexmarch
