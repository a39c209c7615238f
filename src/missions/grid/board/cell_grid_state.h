#pragma once

#include <memory>

#include "missions/grid/fwd.h"

namespace Hexmarch {

// Decides what input means at one moment of the battle. As it stands, clicks do nothing, the cell under the
// pointer is highlighted and the turn may end.
class CellGridState : public std::enable_shared_from_this<CellGridState> {
 public:
  explicit CellGridState(CellGrid& cellGrid) : _cellGrid(cellGrid) {}
  virtual ~CellGridState() = default;

  // The state that really follows when `nextState` is asked for.
  virtual std::shared_ptr<CellGridState> MakeTransition(std::shared_ptr<CellGridState> nextState) {
    return nextState;
  }
  // Unmarks all cells.
  virtual void OnStateEnter();
  virtual void OnStateExit() {}

  virtual void OnUnitClicked(Unit& /*unit*/) {}
  virtual void OnUnitHighlighted(Unit& /*unit*/) {}
  virtual void OnUnitDehighlighted(Unit& /*unit*/) {}
  virtual void OnCellClicked(Cell& /*cell*/) {}
  // The pointer enters and leaves the cell.
  virtual void OnCellSelected(Cell& cell);
  virtual void OnCellDeselected(Cell& cell);
  virtual void EndTurn(bool isNetworkInvoked);

 protected:
  CellGrid& _cellGrid;
};

// A person is to pick one of the units that may act.
class CellGridStateWaitingForInput : public CellGridState {
 public:
  using CellGridState::CellGridState;
  void OnUnitClicked(Unit& unit) override;
};

// Something is acting, or the turn is changing.
class CellGridStateBlockInput : public CellGridState {
 public:
  using CellGridState::CellGridState;
  void EndTurn(bool /*isNetworkInvoked*/) override {}
};

// Someone on another device is playing.
class CellGridStateRemotePlayerTurn : public CellGridState {
 public:
  using CellGridState::CellGridState;
};

// No other state can follow it.
class CellGridStateGameOver : public CellGridState {
 public:
  using CellGridState::CellGridState;
  std::shared_ptr<CellGridState> MakeTransition(std::shared_ptr<CellGridState> /*nextState*/) override {
    return shared_from_this();
  }
};

}  // namespace Hexmarch
