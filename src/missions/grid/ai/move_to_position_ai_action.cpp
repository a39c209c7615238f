/*
 * Moves a computer player's unit towards the best-rated cell that it may enter. ShouldExecute
 * rates all cells and picks a goal that may lie beyond this turn's reach; Precalculate shortens it
 * to a stop on the path that can be reached now, and Execute hands that to MoveAbility.
 * InitializeAction must run first, as it refreshes the ability's list of destinations. CleanUp
 * removes the marks, the goal and the jury.
 */
#include "missions/grid/ai/move_to_position_ai_action.h"

#include "missions/grid/abilities/move_ability.h"
#include "missions/grid/board/ai_turn_state.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

using namespace Engine;

constexpr Color BestColor{0, 0, 1, 1};
constexpr Color DestinationColor{1, 0, 1, 1};

// From red for the worst score (0) through yellow to green for the best (1).
Color DebugGradient(float rank) {
  constexpr Color Yellow{1, 0.92156863f, 0.015686275f, 1};
  constexpr float RedAt = 0.2f, YellowAt = 0.5f, GreenAt = 0.8f;
  // A rank of 0.35 lies halfway between red and yellow, and 0.65 halfway between yellow and green.
  if (rank < YellowAt) return Lerp(Colors::Red, Yellow, InverseLerp(RedAt, YellowAt, rank));
  return Lerp(Yellow, Colors::Green, InverseLerp(YellowAt, GreenAt, rank));
}

}  // namespace

void MoveToPositionAIAction::InitializeAction(Player&, Unit& unit, CellGrid& cellGrid) {
  if (const Ref<MoveAbility> move = unit.GetObject().Get<MoveAbility>()) move->OnAbilitySelected(cellGrid);
  _cellScores.clear();
}

bool MoveToPositionAIAction::ShouldExecute(Player& player, Unit& unit, CellGrid& cellGrid) {
  if (!unit.GetObject().Get<MoveAbility>()) return false;
  _jury.emplace(*this, player, unit, cellGrid);
  _cellScores.clear();
  for (Cell* cell : cellGrid.Cells()) _cellScores.push_back(_jury->Judge(*cell));
  // Best first, which the search below and the two ends used by ShowDebugInfo rely on. Equal cells
  // keep the grid's order.
  std::stable_sort(_cellScores.begin(), _cellScores.end(),
                   [](const auto& a, const auto& b) { return a.Score > b.Score; });

  const auto best = std::find_if(_cellScores.begin(), _cellScores.end(), [&](const auto& verdict) {
    return unit.IsCellMovableTo(*verdict.Candidate);
  });
  // Only a strictly better cell is worth the walk; on a tie the goal becomes the unit's own cell.
  const bool isWorthMoving = best != _cellScores.end() && best->Score > ScoreOf(*unit.GetCell());
  _topDestination = isWorthMoving ? best->Candidate.Get() : unit.GetCell();
  return isWorthMoving;
}

float MoveToPositionAIAction::ScoreOf(const Cell& cell) const {
  for (const Jury<Cell>::Verdict& verdict : _cellScores) {
    if (verdict.Candidate == &cell) return verdict.Score;
  }
  return 0;
}

void MoveToPositionAIAction::Precalculate(Player&, Unit& unit, CellGrid& cellGrid) {
  if (!_topDestination) return;
  // The farthest comes first, and so wins a tie.
  CellList stops = unit.FindPath(cellGrid.Cells(), *_topDestination);
  const Ref<MoveAbility> move = unit.GetObject().Get<MoveAbility>();
  // Drops the steps that are out of reach this turn. If none is left, the goal stays as it is, and
  // MoveAbility checks it again before walking.
  std::erase_if(stops, [&](const Cell* cell) { return !move->IsAvailable(cell); });
  if (stops.empty()) return;
  const auto isWorse = [this](const Cell* a, const Cell* b) { return ScoreOf(*a) < ScoreOf(*b); };
  // With scores of 0.4, 0.7 and 0.7 from far to near, the middle stop is chosen;
  // ShouldMoveAllTheWay takes the first whatever its score.
  _topDestination =
      ShouldMoveAllTheWay ? stops.front() : *std::max_element(stops.begin(), stops.end(), isWorse);
}

Routine MoveToPositionAIAction::Execute(Ref<Player>, Ref<Unit> unit, Ref<CellGrid> cellGrid) {
  const Ref<MoveAbility> move = unit->GetObject().Get<MoveAbility>();
  move->Destination = _topDestination;
  co_await move->AIExecute(*cellGrid);
}

void MoveToPositionAIAction::CleanUp(Player&, Unit&, CellGrid& cellGrid) {
  for (Cell* cell : cellGrid.Cells()) cell->UnMark();
  _topDestination = nullptr;
  _jury.reset();
  if (auto* turn = cellGrid.StateAs<CellGridStateAITurn>()) turn->SetCellDebugInfo({});
}

void MoveToPositionAIAction::ShowDebugInfo(Player&, Unit&, CellGrid& cellGrid) {
  if (_cellScores.empty() || !_jury) return;
  std::map<Cell*, DebugInfo> info;
  for (const Jury<Cell>::Verdict& verdict : _cellScores) {
    // Places the score between the worst and the best of this decision: 0 between -1 and 1 has
    // rank 0.5.
    const float rank = InverseLerp(_cellScores.back().Score, _cellScores.front().Score, verdict.Score);
    info[verdict.Candidate.Get()] = {verdict.Reasons, DebugGradient(rank)};
  }
  info[_cellScores.front().Candidate.Get()].Color = BestColor;
  // Set after the best colour, so it wins when both are the same cell. Only the colour is
  // replaced; the reasons stay.
  info[_topDestination.Get()].Color = DestinationColor;
  if (auto* turn = cellGrid.StateAs<CellGridStateAITurn>()) turn->SetCellDebugInfo(std::move(info));
  _jury->LogTimingSummary();
}

}  // namespace Hexmarch
