/*
 * Plays the player's turns of a grid battle through taps alone, reading the board directly to
 * decide where to tap. A step builds a Commander, and its order runs inside PlayUntil, which gives
 * each unit its move, ends the turn and repeats until the order's goal is met. Moves come down to
 * Strike and Approach, both of which act through Tap. Tap returns only when the grid takes input
 * again, so each decision is made on a settled board.
 */
#include "hosts/headless/drive/land_commander.h"

#include "engine/render/camera.h"
#include "engine/ui/picking.h"
#include "hosts/headless/drive/hand.h"
#include "hosts/targets/failure.h"
#include "missions/grid/board/ability_selected_state.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/pathfinding/pathfinding.h"
#include "missions/land/board/collectable_chest.h"
#include "missions/land/units/advance_cell_evaluator.h"
#include "missions/launch/mission_controller.h"

namespace Brinehold::Drive {
namespace {

using namespace Engine;
using Hexmarch::Cell;
using Hexmarch::CellGrid;
using Hexmarch::Unit;
using Hexmarch::UnitList;

constexpr int MostTurns = 40;
// Ranks a cell with no path to the goal behind those with one, so it has to stay above any real
// path cost.
constexpr float Unreachable = 1000;

// Around the foot of a unit or the middle of a cell, which something in front may hide.
const Vec3 TouchOffsets[] = {{0, 0, 0}, {0, 1.5f, 0}, {0.7f, 0, 0}, {-0.7f, 0, 0}, {0, 0, 0.6f}};

// Tries the offsets in order and accepts a point only if picking there hits this very object.
// Gives nothing when something else covers every one of them.
std::optional<Vec2> TouchPointOf(const Component& subject) {
  for (const Vec3& offset : TouchOffsets) {
    const Vec2 point{Camera::Main()->WorldToScreen(subject.GetObject().Position() + offset)};
    if (Ui::Pick(point) == &subject.GetObject()) return point;
  }
  return std::nullopt;
}

class Commander {
 public:
  explicit Commander(Driver& driver) : _driver(driver), _hand(driver) {
    // Called for its wait, not its point: the grid is looked up only once the end-turn button can
    // be touched.
    AimAtEndTurn();
    _grid = FindFirst<CellGrid>();
  }

  // Hunts the enemies whose names begin so, and strikes whoever else comes in range on the way.
  void Fight(const std::string& name) {
    // Gathered anew at each call, because strikes change who is left.
    const auto quarry = [&] {
      UnitList enemies = Enemies();
      std::erase_if(enemies,
                    [&](const Ref<Unit>& unit) { return !unit->GetObject().Name().starts_with(name); });
      return enemies;
    };
    if (quarry().empty()) Fail("no enemy is named {}", name);
    PlayUntil([&] { return quarry().empty(); },
              [&](Unit& unit) {
                if (Strike(unit, quarry())) return;
                // The list cannot be empty here: Fight checks it first, and PlayUntil asks again
                // after each unit and each turn.
                Approach(unit, *quarry().front()->GetCell(), unit.AttackRange);
                if (!Strike(unit, quarry())) Strike(unit, Enemies());
              });
  }

  // Walks to the chest, and strikes nobody. An enemy who stands on it is lured away.
  void Dig() {
    const Ref<CollectableChest> chest = FindFirst<CollectableChest>();
    if (!chest) Fail("no chest is hidden here");
    const Hexmarch::CellList& cells = _grid->Cells();
    Cell& place = **std::find_if(cells.begin(), cells.end(), [&](const Cell* cell) {
      return Approximately(glm::distance(cell->GetObject().Position(), chest->GetObject().Position()), 0);
    });
    // The free cell farthest from the chest; taken cells count as 0. With free cells at 3 and 7
    // and a taken one at 9, the one at 7 is chosen.
    Cell& refuge = **std::max_element(cells.begin(), cells.end(), [&](const Cell* a, const Cell* b) {
      return (a->IsTaken ? 0 : a->GetDistance(place)) < (b->IsTaken ? 0 : b->GetDistance(place));
    });
    const IMission& mission = *FindFirst<MissionController>()->CurrentMission();
    // Whether the chest's cell is taken is read for each unit, so the goal can change within a
    // turn. Range 0 means standing on the cell itself.
    PlayUntil([&] { return mission.IsObjectiveAchieved(MissionObjective::FindHiddenChest); },
              [&](Unit& unit) { Approach(unit, place.IsTaken ? refuge : place, 0); });
  }

  void StandIdle() {
    PlayUntil([this] { return _grid->GameFinished(); }, [](Unit&) {});
  }

 private:
  // Asks `isDone` before it looks at whether the battle has finished, so a last blow that does
  // both counts as success. A battle already over at the start fails.
  void PlayUntil(const std::function<bool()>& isDone, const std::function<void(Unit&)>& play) {
    for (int turn = 0; turn < MostTurns && !_grid->GameFinished(); ++turn) {
      for (const Ref<Unit>& unit : _grid->GetCurrentPlayerUnits()) {
        play(*unit);
        if (isDone()) return;
      }
      _hand.Tap(AimAtEndTurn());
      AwaitInput();
      if (isDone()) return;
    }
    Fail("the battle {} first", _grid->GameFinished() ? "ended" : "ran out of turns");
  }

  // True means that the taps were made, not that the enemy fell.
  bool Strike(Unit& unit, const UnitList& enemies) {
    const UnitList targets = unit.AttackableAmong(enemies, *unit.GetCell());
    if (targets.empty()) return false;
    Tap(unit);
    Tap(*targets.front());
    return true;
  }

  // One search from the goal outwards prices every cell. With range 2, a cell 2 away counts 0, one
  // whose path costs 5 counts 5, and one without a path 1000.
  void Approach(Unit& unit, Cell& goal, int range) {
    const Hexmarch::PathTree ways = Hexmarch::DijkstraPathfinding{}.FindAllPaths(OpenGround(*_grid), goal);
    const auto remoteness = [&](const Cell& cell) {
      return cell.GetDistance(goal) <= range ? 0 : ways.CostTo(cell).value_or(Unreachable);
    };
    Tap(unit);
    Cell* best = unit.GetCell();
    for (Cell* cell : unit.GetAvailableDestinations(_grid->Cells())) {
      // Only a strictly better cell replaces the present one, so a unit with nothing to gain stays
      // put. Hidden cells are passed over because Tap would fail on them.
      if (remoteness(*cell) < remoteness(*best) && TouchPointOf(*cell)) best = cell;
    }
    if (best != unit.GetCell()) Tap(*best);
  }

  void Tap(const Component& subject) {
    const std::optional<Vec2> point = TouchPointOf(subject);
    if (!point) Fail("{} cannot be touched", subject.GetObject().Name());
    _hand.Tap(*point);
    AwaitInput();
  }

  // A selected ability counts as ready, since a tap on a unit is followed by one on its target. So
  // does a finished game, which would otherwise look like a stall.
  void AwaitInput() {
    const bool isReady = _driver.WaitUntil([this] {
      return _grid->GameFinished() || _grid->StateAs<Hexmarch::CellGridStateWaitingForInput>() ||
             _grid->StateAs<Hexmarch::CellGridStateAbilitySelected>();
    });
    if (!isReady) Fail("the battle has stalled");
  }

  Vec2 AimAtEndTurn() { return _hand.Aim({.By = Target::Kind::Name, .Text = "EndTurnButton"}); }
  UnitList Enemies() const { return _grid->GetEnemyUnits(*_grid->CurrentPlayer()); }

  Driver& _driver;
  Hand _hand;
  Ref<CellGrid> _grid;
};

// Words are taken while the script is read, so a wrong order fails before any step runs. The
// Commander is made inside the step, as its constructor needs the battle on screen.
Step Battle(Arguments& arguments) {
  const std::string order = arguments.TakeWord("an order");
  if (order == "dig") return [](Driver& driver) { Commander{driver}.Dig(); };
  if (order == "idle") return [](Driver& driver) { Commander{driver}.StandIdle(); };
  if (order != "fight") Fail("\"{}\" is no order", order);
  return [name = arguments.TakeWord("whom to fight")](Driver& driver) { Commander{driver}.Fight(name); };
}

}  // namespace

Command BattleCommand() { return {"fight Pirate|Boss|Fortress, dig, idle", Battle}; }

}  // namespace Brinehold::Drive
