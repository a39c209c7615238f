#pragma once

#include <memory>

#include "missions/grid/fwd.h"

namespace Hexmarch {

// Where a unit stands in the turn, and the look that shows it.
class UnitState {
 public:
  virtual ~UnitState() = default;

  virtual void Apply(Unit& unit) const = 0;
  // The state to go on in, or null to refuse the change.
  virtual std::unique_ptr<UnitState> MakeTransition(std::unique_ptr<UnitState> state) const { return state; }
};

class UnitStateNormal : public UnitState {
 public:
  void Apply(Unit& unit) const override;
};

class UnitStateMarkedAsFriendly : public UnitState {
 public:
  void Apply(Unit& unit) const override;
};

class UnitStateMarkedAsReachableEnemy : public UnitState {
 public:
  void Apply(Unit& unit) const override;
};

class UnitStateMarkedAsSelected : public UnitState {
 public:
  void Apply(Unit& unit) const override;
};

// Lasts until the unit's turn ends.
class UnitStateMarkedAsFinished : public UnitState {
 public:
  void Apply(Unit& unit) const override;
  std::unique_ptr<UnitState> MakeTransition(std::unique_ptr<UnitState> state) const override;
};

}  // namespace Hexmarch
