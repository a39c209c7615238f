/*
 * Each condition looks at the board as it stands and returns either a finished result or the
 * default one. WonBy and LostBy set one player number against all the others on the board. The
 * objective and turn-limit conditions also carry state between calls: the remembered owner and the
 * turn counts.
 */
#include "missions/grid/rules/end_conditions.h"

#include <set>

#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

std::set<int> PlayersWithUnits(const CellGrid& cellGrid) {
  std::set<int> numbers;
  for (const Ref<Unit>& unit : cellGrid.Units()) numbers.insert(unit->PlayerNumber);
  return numbers;
}

std::vector<int> AllBut(int playerNumber, const CellGrid& cellGrid) {
  std::vector<int> others;
  for (const Ref<Player>& player : cellGrid.Players()) {
    if (player->PlayerNumber != playerNumber) others.push_back(player->PlayerNumber);
  }
  return others;
}

GameResult WonBy(int winner, const CellGrid& cellGrid) { return {true, {winner}, AllBut(winner, cellGrid)}; }
GameResult LostBy(int loser, const CellGrid& cellGrid) { return {true, AllBut(loser, cellGrid), {loser}}; }

}  // namespace

GameResult DominationCondition::CheckCondition(CellGrid& cellGrid) {
  const std::set<int> survivors = PlayersWithUnits(cellGrid);
  // With no units left the set is empty, and nobody wins.
  return survivors.size() == 1 ? WonBy(*survivors.begin(), cellGrid) : GameResult{};
}

GameResult ObjectiveDestroyCondition::CheckCondition(CellGrid& cellGrid) {
  // Read while the unit can still be reached, as its number is needed after it has gone. Until an
  // objective has been seen there is no result.
  if (Objective) _owner = Objective->PlayerNumber;
  if (!_owner || (Objective && cellGrid.Holds(*Objective))) return {};
  return LostBy(*_owner, cellGrid);
}

GameResult PositionCondition::CheckCondition(CellGrid& cellGrid) {
  if (!DestinationCell) return {};
  // The first living unit that qualifies decides, in the order of CurrentUnits.
  for (const Ref<Unit>& unit : DestinationCell->CurrentUnits) {
    if (!IsAlive(unit)) continue;
    if (AnyPlayer || unit->PlayerNumber == AppliesToPlayerNo) return WonBy(unit->PlayerNumber, cellGrid);
  }
  return {};
}

void TurnLimitCondition::Start() {
  CellGrid& cellGrid = *GetObject().Get<CellGrid>();
  cellGrid.TurnEnded.Subscribe(*this, [this, &cellGrid] { OnTurnEnded(cellGrid); });
}

void TurnLimitCondition::OnTurnEnded(const CellGrid& cellGrid) {
  ++_endedTurns;
  // With two players who have units, the 2nd, 4th and 6th ended turns close rounds, so a TurnLimit
  // of 3 is met after six turns.
  const auto turnsPerRound = static_cast<int>(PlayersWithUnits(cellGrid).size());
  if (turnsPerRound > 0 && _endedTurns % turnsPerRound == 0) ++_endedRounds;
}

GameResult TurnLimitCondition::CheckCondition(CellGrid& cellGrid) {
  // The result waits until it is this player's turn, even if the limit was met earlier.
  if (cellGrid.CurrentPlayerNumber() != AppliesToPlayerNo || _endedRounds < TurnLimit) return {};
  return isPositive ? WonBy(AppliesToPlayerNo, cellGrid) : LostBy(AppliesToPlayerNo, cellGrid);
}

}  // namespace Hexmarch
