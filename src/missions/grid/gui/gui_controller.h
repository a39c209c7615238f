#pragma once

#include "engine/ui/button.h"
#include "missions/grid/rules/game_end_condition.h"

namespace Hexmarch {

// Lets a person end the turn, by a button or the key M, and logs the battle's progress.
class GUIController : public Engine::Component {
 public:
  // Before the board is initialised.
  void InitializeGUI(CellGrid& cellGrid);
  void EndTurn();

  Ref<Engine::Ui::Button> EndTurnButton;  // Optional.

 private:
  void Update() override;
  bool IsHumanTurn() const;
  void RefreshButton();
  void OnGameEnded(const GameEndedArgs& args);

  Ref<CellGrid> _cellGrid;
};

}  // namespace Hexmarch
