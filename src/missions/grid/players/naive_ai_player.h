#pragma once

#include "engine/core/random.h"
#include "missions/grid/players/player.h"

namespace Hexmarch {

// A computer that needs no setting up: each unit strikes any enemy in range, or else heads for a cell from
// which it could. Its units need a MoveAbility and an AttackAbility.
class NaiveAiPlayer : public Player {
 public:
  using Player::Player;

  void Initialize(CellGrid& cellGrid) override;
  void Play(CellGrid& cellGrid) override;

 private:
  Routine PlayTurn();
  Routine PlayUnit(Ref<Unit> unit);
  Routine Attack(Ref<Unit> unit, Ref<Unit> target);
  CellList ChooseGoals(const Unit& unit, const UnitList& enemies);
  Cell* ChooseDestination(Unit& unit, const UnitList& enemies);

  Ref<CellGrid> _cellGrid;
  Engine::RandomSource _rnd{Engine::Random().NextBits()};
};

}  // namespace Hexmarch
