/*
 * Each state shows itself by calling the unit's method for that look, and the finished state also
 * limits what may follow it.
 */
#include "missions/grid/units/unit_state.h"

#include "missions/grid/units/unit.h"

namespace Hexmarch {

void UnitStateNormal::Apply(Unit& unit) const { unit.UnMark(); }
void UnitStateMarkedAsFriendly::Apply(Unit& unit) const { unit.MarkAsFriendly(); }
void UnitStateMarkedAsReachableEnemy::Apply(Unit& unit) const { unit.MarkAsReachableEnemy(); }
void UnitStateMarkedAsSelected::Apply(Unit& unit) const { unit.MarkAsSelected(); }
void UnitStateMarkedAsFinished::Apply(Unit& unit) const { unit.MarkAsFinished(); }

std::unique_ptr<UnitState> UnitStateMarkedAsFinished::MakeTransition(std::unique_ptr<UnitState> state) const {
  // Only the normal state ends this one. Any other is refused with null and destroyed, as it was
  // passed in by value.
  if (!dynamic_cast<UnitStateNormal*>(state.get())) return nullptr;
  return state;
}

}  // namespace Hexmarch
