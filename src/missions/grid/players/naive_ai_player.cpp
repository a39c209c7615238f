/*
 * Gives each living unit the same simple orders: attack an enemy in range, or else move and attack
 * if that brings one into range. Play blocks the input, stores the grid that the other methods
 * read, and starts PlayTurn. ChooseGoals gathers cells to attack from, and ChooseDestination
 * weighs them by path cost. Random picks draw on _rnd.
 */
#include "missions/grid/players/naive_ai_player.h"

#include "missions/grid/abilities/attack_ability.h"
#include "missions/grid/abilities/move_ability.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/players/unit_selection.h"
#include "missions/grid/shuffle.h"
#include "missions/grid/waits.h"

namespace Hexmarch {

using namespace Engine;

void NaiveAiPlayer::Initialize(CellGrid& cellGrid) {
  cellGrid.GameEnded.Subscribe(*this, [this] { StopAllRoutines(); });
}

void NaiveAiPlayer::Play(CellGrid& cellGrid) {
  cellGrid.Enter<CellGridStateBlockInput>();
  _cellGrid = cellGrid;
  StartRoutine(PlayTurn());
}

Routine NaiveAiPlayer::PlayTurn() {
  UnitList units = _cellGrid->GetCurrentPlayerUnits();
  // The units with the most freedom go first, and equals keep the board's order. The order is
  // settled before anyone moves and is not revised during the turn.
  std::stable_sort(units.begin(), units.end(), [this](const Ref<Unit>& a, const Ref<Unit>& b) {
    return MovementFreedom(*a, *_cellGrid) > MovementFreedom(*b, *_cellGrid);
  });
  for (const Ref<Unit>& unit : units) {
    if (IsAlive(unit)) co_await PlayUnit(unit);
  }
  // Awaited even when no unit acted, so that a turn takes at least a frame.
  co_await NextFrame{};
  // A blocked board would ignore the request.
  _cellGrid->Enter<CellGridStateWaitingForInput>();
  _cellGrid->EndTurn(false);
}

Routine NaiveAiPlayer::PlayUnit(Ref<Unit> unit) {
  const UnitList enemies = _cellGrid->GetEnemyUnits(*this);
  UnitList inRange = unit->AttackableAmong(enemies, *unit->GetCell());
  if (!inRange.empty()) {
    co_await Attack(unit, PickOne(inRange, _rnd));
    co_return;
  }

  const Ref<MoveAbility> move = unit->GetObject().Get<MoveAbility>();
  move->OnAbilitySelected(*_cellGrid);
  move->Destination = ChooseDestination(*unit, enemies);
  co_await EndOf(move->StartRoutine(move->Act(_cellGrid, false)));
  if (!IsAlive(unit)) co_return;
  inRange = unit->AttackableAmong(enemies, *unit->GetCell());
  if (!inRange.empty()) co_await Attack(unit, inRange.front());
}

Routine NaiveAiPlayer::Attack(Ref<Unit> unit, Ref<Unit> target) {
  const Ref<AttackAbility> attack = unit->GetObject().Get<AttackAbility>();
  attack->Aim(*target);
  attack->StartRoutine(attack->Act(_cellGrid, false));
  co_await Seconds{AttackAbility::AttackSeconds};
}

// The cells to attack from that lie near enough as the crow flies, shuffled; failing those, one far one.
CellList NaiveAiPlayer::ChooseGoals(const Unit& unit, const UnitList& enemies) {
  CellList near, far;
  for (const Ref<Unit>& enemy : enemies) {
    for (Cell* cell : _cellGrid->Cells()) {
      if (!unit.IsCellMovableTo(*cell) || !unit.IsUnitAttackable(*enemy, *cell)) continue;
      // With 4 movement points a cell 4 steps off is near, though its path may cost more, which
      // ChooseDestination finds out.
      if (static_cast<float>(cell->GetDistance(*unit.GetCell())) > unit.MovementPoints) {
        // A cell is listed once for each enemy attackable from it, so it may fill several of the
        // entries to pick from.
        far.push_back(cell);
      } else if (std::count(near.begin(), near.end(), cell) == 0) {
        near.push_back(cell);
      }
    }
  }
  if (near.empty() && !far.empty()) near.push_back(PickOne(far, _rnd));
  Shuffle(near, _rnd);
  return near;
}

// The first goal that the unit can reach, or else as far as it gets toward the cheapest.
Cell* NaiveAiPlayer::ChooseDestination(Unit& unit, const UnitList& enemies) {
  CellList shortestPath;
  for (Cell* goal : ChooseGoals(unit, enemies)) {
    const CellList path = unit.FindPath(_cellGrid->Cells(), *goal);
    const float cost = PathCost(path);
    if (cost <= 0) continue;
    // With 5 points and goals costing 8, 4 and 2 in shuffled order, the path of 8 is remembered
    // and the goal of 4 returned at once, without a look at 2.
    if (cost <= unit.MovementPoints) return goal;
    if (shortestPath.empty() || cost < PathCost(shortestPath)) shortestPath = path;
  }

  const Ref<MoveAbility> move = unit.GetObject().Get<MoveAbility>();
  // The whole path costs more than the unit's points, so only the cells open to it now can serve
  // as a stop.
  std::erase_if(shortestPath, [&](const Cell* cell) { return !move->IsAvailable(cell); });
  const auto farthest = std::max_element(shortestPath.begin(), shortestPath.end(), [&](Cell* a, Cell* b) {
    return a->GetDistance(*unit.GetCell()) < b->GetDistance(*unit.GetCell());
  });
  // Null when no goal had a usable path or no cell on the cheapest one is available.
  return farthest == shortestPath.end() ? nullptr : *farthest;
}

}  // namespace Hexmarch
