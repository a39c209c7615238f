#pragma once

#include "missions/grid/fwd.h"

namespace Hexmarch {

// A passing change to a unit. One buff may lie on several units at once.
class Buff {
 public:
  explicit Buff(int duration) : Duration(duration) {}
  virtual ~Buff() = default;

  virtual void Apply(Unit& unit) const = 0;
  virtual void Undo(Unit& unit) const = 0;

  // Counted down as the unit's turns end. The buff is undone at the turn start that finds exactly 0, so one
  // of no duration that is given during the unit's turn lasts for good.
  int Duration;
};

}  // namespace Hexmarch
