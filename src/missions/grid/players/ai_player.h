#pragma once

#include "missions/grid/players/player.h"

namespace Hexmarch {

class AIAction;

// The computer. It takes its units in the order of the UnitSelection on its object, by default the
// MovementFreedomUnitSelection, and leaves each unit's conduct to the AIActions under it.
class AIPlayer : public Player {
 public:
  using Player::Player;

  void Initialize(CellGrid& cellGrid) override;
  void Play(CellGrid& cellGrid) override;

  // Shows every decision, and waits for the key N before each unit and for A before each action.
  bool DebugMode = false;

 private:
  Routine PlayTurn(Ref<CellGrid> cellGrid);
  Routine PlayUnit(Ref<Unit> unit, Ref<CellGrid> cellGrid);
  Routine PlayAction(Ref<AIAction> action, Ref<Unit> unit, Ref<CellGrid> cellGrid);
};

}  // namespace Hexmarch
