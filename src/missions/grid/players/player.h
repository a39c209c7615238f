#pragma once

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// One side of the battle, on a child of the board's PlayersParent. Numbers run from 0 without gaps.
class Player : public Engine::Component {
 public:
  explicit Player(int playerNumber = 0) : PlayerNumber(playerNumber) {}

  virtual void Initialize(CellGrid& /*cellGrid*/) {}
  // Its turn begins.
  virtual void Play(CellGrid& cellGrid) = 0;

  int PlayerNumber;
};

class HumanPlayer : public Player {
 public:
  using Player::Player;
  void Play(CellGrid& cellGrid) override;
};

}  // namespace Hexmarch
