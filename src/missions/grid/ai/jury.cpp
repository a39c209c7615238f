/*
 * Adds up the weighted ratings of the evaluators on an action's object, one candidate at a time.
 * The constructor finds them and lets each prepare; Judge may then be called for any number of
 * candidates, and LogTimingSummary reports the time gathered up to that point. Reasons and times
 * are kept only for a computer player in debug mode.
 */
#include "missions/grid/ai/jury.h"

#include <chrono>

#include "engine/core/log.h"
#include "missions/grid/ai/class_name.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/players/ai_player.h"

namespace Hexmarch {
namespace {

int WholeMilliseconds(double seconds) { return static_cast<int>(seconds * 1000); }

}  // namespace

template <typename Subject>
Jury<Subject>::Jury(const AIAction& action, Player& player, Unit& unit, CellGrid& cellGrid)
    : _action(action), _player(player), _unit(unit), _cellGrid(cellGrid) {
  const Ref<AIPlayer> computer = _player.As<AIPlayer>();
  // Set before the loop, because Stopwatch gives 0 unless this is true.
  _isDebugging = computer && computer->DebugMode;
  for (const Ref<Evaluator<Subject>>& evaluator : action.GetObject().GetAll<Evaluator<Subject>>()) {
    const double start = Stopwatch();
    evaluator->Precalculate(unit, player, cellGrid);
    _members.push_back({evaluator, Stopwatch() - start});
  }
}

template <typename Subject>
typename Jury<Subject>::Verdict Jury<Subject>::Judge(Subject& candidate) {
  Verdict verdict{candidate};
  for (Member& member : _members) {
    const double start = Stopwatch();
    const float value = member.Judge->Evaluate(candidate, *_unit, *_player, *_cellGrid);
    member.EvaluateSeconds += Stopwatch() - start;
    const float weight = member.Judge->Weight;
    // Weights of 2 and 1 on ratings of 0.5 and -0.25 add up to 0.75.
    verdict.Score += weight * value;
    if (!_isDebugging) continue;
    verdict.Reasons += fmt::format("{:+.2f} * {:+.2f} = {:+.2f} : {}\n", weight, value, weight * value,
                                   FullClassName(*member.Judge));
  }
  // One rating that is not a number spoils the whole sum, and NaN would break the ordering that
  // sorting by score relies on, so such a candidate counts as 0.
  if (std::isnan(verdict.Score)) verdict.Score = 0;
  if (_isDebugging) verdict.Reasons += fmt::format("Total: {:.2f}", verdict.Score);
  return verdict;
}

template <typename Subject>
void Jury<Subject>::LogTimingSummary() const {
  std::string lines;
  int sum = 0;
  for (const Member& member : _members) {
    const int precalculate = WholeMilliseconds(member.PrecalculateSeconds);
    const int evaluate = WholeMilliseconds(member.EvaluateSeconds);
    // Adds the truncated figures, so the sum agrees with the printed lines even though fractions
    // of a millisecond are lost.
    sum += precalculate + evaluate;
    lines += fmt::format("total: {:4}ms\tprecalculate: {:4}ms\tevaluate: {:4}ms\t:{}\n",
                         precalculate + evaluate, precalculate, evaluate, ClassName(*member.Judge));
  }
  Engine::Console::Info("{0} evaluators execution time summary:\n{1}sum: {2}ms", ClassName(_action), lines,
                        fmt::format("{:4}", sum));
}

// The processor's time rather than the device's clock, which may be simulated. It decides nothing.
template <typename Subject>
double Jury<Subject>::Stopwatch() const {
  if (!_isDebugging) return 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The members are defined here and not in the header, so a further subject needs its own line or
// its users fail to link.
template class Jury<Cell>;
template class Jury<Unit>;

}  // namespace Hexmarch
