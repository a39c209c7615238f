#pragma once

#include <optional>

#include "missions/grid/rules/game_end_condition.h"

namespace Hexmarch {

// The last player with units wins.
class DominationCondition : public GameEndCondition {
 public:
  GameResult CheckCondition(CellGrid& cellGrid) override;
};

// The owner of a unit loses when it falls.
class ObjectiveDestroyCondition : public GameEndCondition {
 public:
  GameResult CheckCondition(CellGrid& cellGrid) override;

  Ref<Unit> Objective;

 private:
  std::optional<int> _owner;  // Remembered beyond the unit's end.
};

// A player wins by standing on a cell.
class PositionCondition : public GameEndCondition {
 public:
  GameResult CheckCondition(CellGrid& cellGrid) override;

  Ref<Cell> DestinationCell;
  bool AnyPlayer = false;
  int AppliesToPlayerNo = 0;
};

// After some rounds a player has held out, or has run out of time.
class TurnLimitCondition : public GameEndCondition {
 public:
  GameResult CheckCondition(CellGrid& cellGrid) override;

  int TurnLimit = 0;
  int AppliesToPlayerNo = 0;
  bool isPositive = false;  // Whether reaching the limit wins.

 private:
  void Start() override;
  void OnTurnEnded(const CellGrid& cellGrid);

  int _endedTurns = 0;
  int _endedRounds = 0;
};

}  // namespace Hexmarch
