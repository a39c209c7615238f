/*
 * Keeps the ratings of the computer's cells and units while it plays, and shows them only if the
 * player exists and is in debug mode. Both cell handlers look ratings up through InfoOf, which
 * checks that mode on each call.
 */
#include "missions/grid/board/ai_turn_state.h"

#include "engine/core/log.h"
#include "missions/grid/cells/cell.h"
#include "missions/grid/players/ai_player.h"

namespace Hexmarch {

CellGridStateAITurn::CellGridStateAITurn(CellGrid& cellGrid, AIPlayer& player)
    : CellGridState(cellGrid), _player(player) {}

void CellGridStateAITurn::SetCellDebugInfo(std::map<Cell*, DebugInfo> info) {
  // Stored even outside debug mode, so that clicks can log it if the mode is switched on later.
  _cellDebugInfo = std::move(info);
  if (!IsDebugging()) return;
  for (const auto& [cell, entry] : _cellDebugInfo) cell->SetColor(entry.Color);
}

void CellGridStateAITurn::OnUnitClicked(Unit& unit) {
  const auto entry = UnitDebugInfo.find(&unit);
  if (IsDebugging() && entry != UnitDebugInfo.end()) Engine::Console::Info("{0}", entry->second);
}

void CellGridStateAITurn::OnCellClicked(Cell& cell) {
  if (const DebugInfo* info = InfoOf(cell)) Engine::Console::Info("{0}", info->Metadata);
}

void CellGridStateAITurn::OnCellDeselected(Cell& cell) {
  cell.UnMark();
  // UnMark has just reset the cell's look, so the rating colour must be put back after it.
  if (const DebugInfo* info = InfoOf(cell)) cell.SetColor(info->Color);
}

bool CellGridStateAITurn::IsDebugging() const { return _player && _player->DebugMode; }

const DebugInfo* CellGridStateAITurn::InfoOf(Cell& cell) const {
  const auto entry = _cellDebugInfo.find(&cell);
  return IsDebugging() && entry != _cellDebugInfo.end() ? &entry->second : nullptr;
}

}  // namespace Hexmarch
