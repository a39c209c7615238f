/*
 * Ties a person's input to the board: the button and the key both go through EndTurn, which acts
 * only while IsHumanTurn holds. The board's events flow the other way, into the log and into
 * RefreshButton, which opens or locks the button by that same test.
 */
#include "missions/grid/gui/gui_controller.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

using namespace Engine;

void GUIController::InitializeGUI(CellGrid& cellGrid) {
  _cellGrid = cellGrid;
  if (EndTurnButton) EndTurnButton->Clicked.Subscribe(*this, &GUIController::EndTurn);
  cellGrid.LevelLoading.Subscribe(*this, [] { Console::Info("Level is loading"); });
  cellGrid.LevelLoadingDone.Subscribe(*this, [] {
    Console::Info("Level loading done");
    Console::Info("Press 'm' to end turn");
  });
  cellGrid.GameEnded.Subscribe(*this, &GUIController::OnGameEnded);
  cellGrid.TurnEnded.Subscribe(*this, &GUIController::RefreshButton);
  cellGrid.GameStarted.Subscribe(*this, &GUIController::RefreshButton);
}

void GUIController::EndTurn() {
  // False marks the turn as ended on this device, which is what makes NetworkConnection send it to
  // the others.
  if (IsHumanTurn()) _cellGrid->EndTurn(false);
}

void GUIController::Update() {
  if (Input::WasKeyPressed("m")) EndTurn();
}

bool GUIController::IsHumanTurn() const {
  // Before InitializeGUI there is no board, and the answer is simply no.
  return _cellGrid && !_cellGrid->GameFinished() && _cellGrid->CurrentPlayer().As<HumanPlayer>();
}

void GUIController::RefreshButton() {
  if (EndTurnButton) EndTurnButton->SetInteractable(IsHumanTurn());
}

void GUIController::OnGameEnded(const GameEndedArgs& args) {
  const std::vector<int>& winners = args.GameResult.WinningPlayers;
  if (!winners.empty()) Console::Info("Player{0} wins!", winners.front());
  RefreshButton();
}

}  // namespace Hexmarch
