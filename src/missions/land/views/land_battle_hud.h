#pragma once

#include <string>

#include "missions/grid/fwd.h"
#include "shell/kit/kit_fwd.h"

namespace Hexmarch {
class GUIController;
}

namespace Brinehold {

class MissionController;

// Around the edges of a land battle: the objectives, whose turn it is, what to do next, and the two buttons.
class LandBattleHud final : public Engine::Component {
 public:
  void Build(Kit& ui);
  // Before the board is started.
  void Watch(const MissionController& controller, Hexmarch::CellGrid& cellGrid);

  Ui::Button& CompleteMissionButton() const { return *_completeMissionButton; }

 private:
  struct ObjectiveChip {
    std::string ObjectiveId;
    Ref<IconText> Chip;
    bool IsTicked = false;
  };

  void Update() override;
  void ShowTurn();
  void OnGameEnded();
  void TickObjectives();
  void ShowHint();
  bool CanAnyoneAct() const;

  Ref<const MissionController> _controller;
  Ref<Hexmarch::CellGrid> _cellGrid;
  Ref<Hexmarch::GUIController> _guiController;
  Ref<Engine::Object> _objectives;
  std::vector<ObjectiveChip> _objectiveChips;
  Ref<Slab> _turnSign;
  Ref<Ui::Label> _turnText;
  Ref<IconText> _hint;
  std::string_view _shownHint;
  Ref<Ui::Button> _completeMissionButton;
  Ref<PushButton> _endTurnButton;
};

}  // namespace Brinehold
