/*
 * Plain bundles of references that go with events about units; they own nothing and hold good only
 * while the objects they name live.
 */
#pragma once

#include "missions/grid/fwd.h"

namespace Hexmarch {

struct AttackEventArgs {
  Unit& Attacker;
  Unit& Defender;
  int Damage = 0;  // As dealt, before the defence.
};

struct MovementEventArgs {
  Cell& OriginCell;
  Cell& DestinationCell;
  const CellList& Path;
  Hexmarch::Unit& Unit;
};

struct UnitCreatedEventArgs {
  Unit& unit;
};

struct AbilityAddedEventArgs {
  Ability& ability;
};

}  // namespace Hexmarch
