/*
 * Runs a computer's turn as nested routines: Play starts PlayTurn, which awaits PlayUnit for each
 * selected unit, which in turn awaits PlayAction for the actions below it. One step finishes
 * before the next begins, and EndTurn comes last. Units can die while a routine waits, so IsAlive
 * is asked again before they are used further.
 */
#include "missions/grid/players/ai_player.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "missions/grid/ai/ai_action.h"
#include "missions/grid/ai/class_name.h"
#include "missions/grid/board/ai_turn_state.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/players/unit_selection.h"
#include "missions/grid/waits.h"

namespace Hexmarch {
namespace {

using namespace Engine;

// The lambda keeps a view of the key, so the text must outlive the wait, as the literals passed
// here do.
Until KeyPress(std::string_view key) {
  return {[key] { return Input::WasKeyPressed(key); }};
}

}  // namespace

void AIPlayer::Initialize(CellGrid& cellGrid) {
  if (!GetObject().Get<UnitSelection>()) GetObject().Add<MovementFreedomUnitSelection>();
  // Otherwise a turn under way could go on to call EndTurn after the game has ended.
  cellGrid.GameEnded.Subscribe(*this, [this] { StopAllRoutines(); });
}

void AIPlayer::Play(CellGrid& cellGrid) {
  cellGrid.Enter<CellGridStateAITurn>(*this);
  StartRoutine(PlayTurn(cellGrid));
}

Routine AIPlayer::PlayTurn(Ref<CellGrid> cellGrid) {
  const int64_t firstFrame = Time::FrameCount();
  const auto getUnits = [cellGrid] { return cellGrid->GetCurrentPlayerUnits(); };
  const UnitSelection::Sequence nextUnit = GetObject().Get<UnitSelection>()->SelectNext(getUnits, *cellGrid);
  for (Ref<Unit> unit = nextUnit(); unit; unit = nextUnit()) co_await PlayUnit(unit, cellGrid);
  // Computers with nothing to do would otherwise pass the turn back and forth within one frame for ever.
  if (Time::FrameCount() == firstFrame) co_await NextFrame{};
  cellGrid->EndTurn(false);
}

Routine AIPlayer::PlayUnit(Ref<Unit> unit, Ref<CellGrid> cellGrid) {
  const std::vector<Ref<AIAction>> actions = unit->GetObject().GetAllInChildren<AIAction>();
  if (DebugMode) {
    unit->MarkAsSelected();
    Console::Info("Current unit: {0}, press N to continue", unit->GetObject().Name());
    co_await KeyPress("n");
  }
  for (const Ref<AIAction>& action : actions) {
    co_await NextFrame{};
    // Either may have gone during the frame's wait or an earlier action.
    if (IsAlive(unit) && action) co_await PlayAction(action, unit, cellGrid);
  }
  if (IsAlive(unit)) unit->MarkAsFriendly();
}

Routine AIPlayer::PlayAction(Ref<AIAction> action, Ref<Unit> unit, Ref<CellGrid> cellGrid) {
  action->InitializeAction(*this, *unit, *cellGrid);
  const bool shouldExecute = action->ShouldExecute(*this, *unit, *cellGrid);
  // Read once, since DebugMode may change during the waits below, and an executed action must be
  // precalculated exactly once, either for the debug display or just before Execute.
  const bool isDebugging = DebugMode;
  if (isDebugging) {
    action->Precalculate(*this, *unit, *cellGrid);
    action->ShowDebugInfo(*this, *unit, *cellGrid);
    Console::Info("Current action: {0}, press A to execute", FullClassName(*action));
    co_await KeyPress("a");
  }
  if (shouldExecute || isDebugging) co_await NextFrame{};
  if (shouldExecute && IsAlive(unit)) {
    if (!isDebugging) action->Precalculate(*this, *unit, *cellGrid);
    co_await EndOf(action->StartRoutine(action->Execute(*this, unit, cellGrid)));
  }
  // Done for an action that declined as well, since InitializeAction ran for it too.
  if (IsAlive(unit)) action->CleanUp(*this, *unit, *cellGrid);
}

}  // namespace Hexmarch
