#pragma once

#include "engine/scene/component.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// Gives a unit one of its looks.
class UnitHighlighter : public Engine::Component {
 public:
  // The other unit is the target of an attack or the aggressor; for any other look there is none.
  virtual void Apply(Unit& unit, Unit* otherUnit) = 0;
};

// A unit's highlighters, by look.
class UnitHighlighterAggregator : public Engine::Component {
 public:
  using Highlighters = std::vector<Ref<UnitHighlighter>>;

  Highlighters MarkAsAttackingFn, MarkAsDefendingFn, MarkAsSelectedFn, MarkAsFriendlyFn, MarkAsFinishedFn,
      MarkAsDestroyedFn, MarkAsReachableEnemyFn, UnMarkFn;
};

}  // namespace Hexmarch
