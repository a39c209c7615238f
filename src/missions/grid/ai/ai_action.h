#pragma once

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// One step of a unit's conduct under an AIPlayer, on the unit's object or below it. A decision runs through
// these operations in order; the middle two only when it is to be carried out.
class AIAction : public Engine::Component {
 public:
  virtual void InitializeAction(Player& player, Unit& unit, CellGrid& cellGrid) = 0;
  virtual bool ShouldExecute(Player& player, Unit& unit, CellGrid& cellGrid) = 0;
  // Settles the details. The debug mode always calls it, and then ShowDebugInfo.
  virtual void Precalculate(Player& player, Unit& unit, CellGrid& cellGrid) = 0;
  virtual Routine Execute(Ref<Player> player, Ref<Unit> unit, Ref<CellGrid> cellGrid) = 0;
  virtual void CleanUp(Player& player, Unit& unit, CellGrid& cellGrid) = 0;

  virtual void ShowDebugInfo(Player& player, Unit& unit, CellGrid& cellGrid) = 0;
};

}  // namespace Hexmarch
