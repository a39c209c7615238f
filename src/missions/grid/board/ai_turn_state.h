#pragma once

#include <map>
#include <string>

#include "missions/grid/board/cell_grid_state.h"

namespace Hexmarch {

class AIPlayer;

// Why the computer rates a cell as it does, and the colour that shows how highly.
struct DebugInfo {
  std::string Metadata;
  Engine::Color Color;
};

// The computer is playing. In its debug mode, a click on a cell or a unit logs how that was rated.
class CellGridStateAITurn : public CellGridState {
 public:
  CellGridStateAITurn(CellGrid& cellGrid, AIPlayer& player);

  void SetCellDebugInfo(std::map<Cell*, DebugInfo> info);
  std::map<const Unit*, std::string> UnitDebugInfo;

  void OnStateEnter() override {}
  void OnUnitClicked(Unit& unit) override;
  void OnCellClicked(Cell& cell) override;
  void OnCellDeselected(Cell& cell) override;

 private:
  bool IsDebugging() const;
  const DebugInfo* InfoOf(Cell& cell) const;

  Ref<AIPlayer> _player;
  std::map<Cell*, DebugInfo> _cellDebugInfo;
};

}  // namespace Hexmarch
