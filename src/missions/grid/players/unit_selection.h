#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// The order in which an AIPlayer plays its units; a component on the player's object.
class UnitSelection : public Engine::Component {
 public:
  // Each call gives the next unit, chosen only then, and an empty one at the end. The fallen are skipped.
  using Sequence = std::function<Ref<Unit>()>;

  virtual Sequence SelectNext(const std::function<UnitList()>& getUnits, CellGrid& cellGrid) = 0;
};

class SubsequentUnitSelection : public UnitSelection {
 public:
  Sequence SelectNext(const std::function<UnitList()>& getUnits, CellGrid& cellGrid) override;
};

// The unit with the most room goes first, and so makes way for those that are boxed in.
class MovementFreedomUnitSelection : public UnitSelection {
 public:
  Sequence SelectNext(const std::function<UnitList()>& getUnits, CellGrid& cellGrid) override;
};

// How many of the cells around it the unit can pass.
int MovementFreedom(const Unit& unit, const CellGrid& cellGrid);

}  // namespace Hexmarch
