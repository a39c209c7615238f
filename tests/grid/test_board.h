/*
 * Builds small hexagon boards on which a test plays a whole game. TestBoard spawns a grid, a unit
 * generator and a rectangle of cells; the test then joins players, adds rules and places units,
 * and Start fills in what is left out and begins the game. Cells and units record their marks in
 * plain fields, which a test reads back.
 */
#pragma once

#include "missions/grid/board/cell_grid.h"
#include "missions/grid/cells/hexagon.h"
#include "missions/grid/cells/square.h"
#include "missions/grid/rules/turn_resolver.h"
#include "missions/grid/units/unit_defaults.h"
#include "missions/grid/units/unit_generators.h"
#include "support/test_world.h"

namespace Hexmarch {

enum class Marked { Not, Reachable, Path, Highlighted };

// A cell that remembers how it was last marked.
template <typename Shape>
class TestCell final : public Shape {
 public:
  Vec3 GetCellDimensions() const override { return Vec3{1}; }
  void MarkAsReachable() override { Mark = Marked::Reachable; }
  void MarkAsPath() override { Mark = Marked::Path; }
  void MarkAsHighlighted() override { Mark = Marked::Highlighted; }
  void UnMark() override { Mark = Marked::Not; }
  void SetColor(Engine::Color color) override { Paint = color; }

  Marked Mark = Marked::Not;
  Engine::Color Paint;
};

using TestHexagon = TestCell<Hexagon>;

class TestUnit final : public Unit {
 public:
  void MarkAsReachableEnemy() override { IsMarkedAsTarget = true; }
  void UnMark() override { IsMarkedAsTarget = false; }

  bool IsMarkedAsTarget = false;
};

// A rectangle of hexagons in the current world, waiting for players, units and Start.
class TestBoard {
 public:
  explicit TestBoard(int columns, int rows = 1, HexGridType layout = HexGridType::odd_r) {
    Grid.ShouldStartGameImmediately = false;
    Grid.PlayersParent = Engine::Object::Create("Players");
    Generator.UnitsParent = Engine::Object::Create("Units");
    Generator.CellsParent = Grid.GetObject();
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto& cell = Engine::Spawn<TestHexagon>(&Grid.GetObject());
        cell.HexGridType = layout;
        cell.OffsetCoord = {column, row};
        // Plain square spacing: cell {2, 1} lies at {2, 0, 1}, with no stagger for any layout.
        cell.GetObject().SetLocalPosition({column, 0, row});
        Cells.push_back(&cell);
      }
    }
  }

  TestHexagon& At(int column, int row = 0) const {
    // The coordinates must lie on the board, since the result is dereferenced as it is. The cast
    // holds because the constructor puts nothing but TestHexagon into Cells.
    return static_cast<TestHexagon&>(*FindCell(Cells, {column, row}));
  }

  // They are numbered in the order of joining.
  template <typename Kind>
  Kind& Join() {
    // The children are counted before the spawn, so the first player gets 0 and the second 1.
    return Engine::Spawn<Kind>(Grid.PlayersParent.Get(),
                               static_cast<int>(Grid.PlayersParent->Children().size()));
  }

  template <typename Rule>
  Rule& Add() {
    return Grid.GetObject().Add<Rule>();
  }

  // 10 hit points, a blow of 4 and 3 steps, with the default abilities.
  TestUnit& Place(int playerNumber, int column, int row = 0) {
    auto& unit = Engine::Spawn<TestUnit>(Generator.UnitsParent.Get());
    unit.PlayerNumber = playerNumber;
    unit.HitPoints = 10;
    unit.AttackFactor = 4;
    unit.MovementPoints = 3;
    unit.SetCell(At(column, row));
    unit.GetObject().SetLocalPosition({column, 0, row});
    AddDefaultAbilities(unit.GetObject());
    return unit;
  }

  // Unless the test has seen to them: two people, who take turns.
  void Start() {
    while (Grid.PlayersParent->Children().size() < 2) Join<HumanPlayer>();
    if (!Grid.GetObject().Get<TurnResolver>()) Add<SubsequentTurnResolver>();
    // Subscribed before the grid starts, so that a game that ends during the start is recorded
    // too. The handler writes through this, so the board must stay where it is while the grid can
    // raise the event.
    Grid.GameEnded.Subscribe(Grid, [this](const GameEndedArgs& args) { Results.push_back(args.GameResult); });
    Grid.InitializeAndStart();
  }

  CellGrid& Grid = Engine::Spawn<CellGrid>();
  // Must stay below Grid: members are initialised in this order, and Add reaches through Grid.
  CustomUnitGenerator& Generator = Add<CustomUnitGenerator>();
  CellList Cells;
  std::vector<GameResult> Results;
};

// 1000 is far above the 10 hit points that Place gives.
inline void Slay(Unit& victim, Unit& killer) { victim.DefendHandler(killer, 1000); }

inline void PressKey(Engine::TestWorld& world, const std::string& key) {
  using Kind = Engine::InputEvent::Kind;
  // Frames run after each event, so the press is handled before the release arrives.
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    world.Inputs.push_back({.Type = kind, .Text = key});
    world.RunFrames();
  }
}

}  // namespace Hexmarch
