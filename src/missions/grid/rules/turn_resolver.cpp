/*
 * Passes the turn on in one of two ways: by player number, worked out afresh from the board, or by
 * a queue of units that ResolveStart fills and ResolveTurn rotates.
 */
#include "missions/grid/rules/turn_resolver.h"

#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {

TransitionResult SubsequentTurnResolver::ResolveStart(CellGrid& cellGrid) {
  Ref<Player> first;
  for (const Ref<Player>& player : cellGrid.Players()) {
    if (!first || player->PlayerNumber < first->PlayerNumber) first = player;
  }
  if (!first) return {};
  return {first, cellGrid.GetPlayerUnits(*first)};
}

TransitionResult SubsequentTurnResolver::ResolveTurn(CellGrid& cellGrid) {
  const int playerCount = cellGrid.NumberOfPlayers();
  // The last step comes back to the current player, who plays again if no other has units. With
  // three players and number 1 current, the order tried is 2, 0, 1.
  for (int step = 1; step <= playerCount; ++step) {
    const Ref<Player> player = cellGrid.FindPlayer((cellGrid.CurrentPlayerNumber() + step) % playerCount);
    if (!player) continue;
    if (UnitList units = cellGrid.GetPlayerUnits(*player); !units.empty()) return {player, std::move(units)};
  }
  return {};
}

TransitionResult SpeedTurnResolver::ResolveStart(CellGrid& cellGrid) {
  const auto speedOf = [](const Ref<Unit>& unit) { return unit->GetObject().Get<Speed>()->Value; };
  // The queue is filled here alone, so units added later and changes of Speed do not alter it.
  // Equal speeds keep the board's order.
  _unitsOrdered.assign(cellGrid.Units().begin(), cellGrid.Units().end());
  std::stable_sort(_unitsOrdered.begin(), _unitsOrdered.end(),
                   [&](const Ref<Unit>& a, const Ref<Unit>& b) { return speedOf(a) > speedOf(b); });
  return ResolveTurn(cellGrid);
}

TransitionResult SpeedTurnResolver::ResolveTurn(CellGrid& cellGrid) {
  std::erase_if(_unitsOrdered, [](const Ref<Unit>& unit) { return !IsAlive(unit); });
  if (_unitsOrdered.empty()) return {};
  const Ref<Unit> next = _unitsOrdered.front();
  // Moved to the back as it is handed out: A, B, C gives A, B, C, A.
  _unitsOrdered.pop_front();
  _unitsOrdered.push_back(next);
  return {cellGrid.FindPlayer(next->PlayerNumber), UnitList{next}};
}

}  // namespace Hexmarch
