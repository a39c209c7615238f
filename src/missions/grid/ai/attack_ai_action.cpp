/*
 * Chooses and strikes a target for a computer player's unit. ShouldExecute only asks whether there
 * is anybody to hit; Precalculate has the jury score each target and keeps the best, and Execute
 * hands that one to the unit's AttackAbility. CleanUp drops the choice, the scores and the jury,
 * so that the next decision starts empty.
 */
#include "missions/grid/ai/attack_ai_action.h"

#include "missions/grid/abilities/attack_ability.h"
#include "missions/grid/board/ai_turn_state.h"
#include "missions/grid/board/cell_grid.h"

namespace Hexmarch {
namespace {

using namespace Engine;

constexpr float PauseSeconds = 0.5f;  // Lets the onlooker take the blow in.
constexpr Color TargetColor{0, 0, 1, 1};

UnitList TargetsOf(const Unit& unit, const Player& player, const CellGrid& cellGrid) {
  return unit.AttackableAmong(cellGrid.GetEnemyUnits(player), *unit.GetCell());
}

}  // namespace

void AttackAIAction::InitializeAction(Player&, Unit& unit, CellGrid& cellGrid) {
  if (const Ref<AttackAbility> attack = unit.GetObject().Get<AttackAbility>())
    attack->OnAbilitySelected(cellGrid);
}

bool AttackAIAction::ShouldExecute(Player& player, Unit& unit, CellGrid& cellGrid) {
  return unit.GetObject().Get<AttackAbility>() && unit.ActionPoints > 0 &&
         !TargetsOf(unit, player, cellGrid).empty();
}

void AttackAIAction::Precalculate(Player& player, Unit& unit, CellGrid& cellGrid) {
  _unitScores.clear();
  _target = nullptr;
  const UnitList targets = TargetsOf(unit, player, cellGrid);
  if (targets.empty()) return;
  _jury.emplace(*this, player, unit, cellGrid);
  for (const Ref<Unit>& target : targets) {
    const float score = _unitScores.emplace_back(_jury->Judge(*target)).Score;
    // The first target is taken whatever its score, so a _topScore left from an earlier decision
    // does not matter. After that only a higher score wins: 0.2, 0.6 and 0.6 leave the second
    // target chosen.
    if (_target && score <= _topScore) continue;
    _target = target;
    _topScore = score;
  }
}

Routine AttackAIAction::Execute(Ref<Player>, Ref<Unit> unit, Ref<CellGrid> cellGrid) {
  if (!IsAlive(_target)) co_return;
  const Ref<AttackAbility> attack = unit->GetObject().Get<AttackAbility>();
  // Aim comes before AIExecute, because Act strikes whichever unit the ability holds.
  attack->Aim(*_target);
  co_await attack->AIExecute(*cellGrid);
  co_await Seconds{PauseSeconds};
}

void AttackAIAction::CleanUp(Player& player, Unit&, CellGrid& cellGrid) {
  for (const Ref<Unit>& enemy : cellGrid.GetEnemyUnits(player)) enemy->UnMark();
  _target = nullptr;
  _unitScores.clear();
  _jury.reset();
}

void AttackAIAction::ShowDebugInfo(Player&, Unit&, CellGrid& cellGrid) {
  std::map<const Unit*, std::string> reasons;
  for (const Jury<Unit>::Verdict& verdict : _unitScores) {
    reasons[verdict.Candidate.Get()] = verdict.Reasons;
    // A positive score implies a positive _topScore, so this does not divide by 0. A score of 1
    // against a best of 4 gives 0.25, nearer to red; 0 or less gives the red end.
    const float share = verdict.Score > 0 ? verdict.Score / _topScore : 0;
    verdict.Candidate->SetColor(verdict.Candidate == _target ? TargetColor
                                                             : Lerp(Colors::Red, Colors::Green, share));
  }
  if (auto* turn = cellGrid.StateAs<CellGridStateAITurn>()) turn->UnitDebugInfo = std::move(reasons);
  if (_jury) _jury->LogTimingSummary();
}

}  // namespace Hexmarch
