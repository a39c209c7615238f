/*
 * Builds several complete game devices in one world and drives them as people would, by touches on
 * the lobby and clicks on the board. The constructor sets up a board, a connection and a screen
 * per device; StartBattle then takes them through the lobby, and PlayHumanTurn or PlayToTheEnd
 * plays. Each device records its board as text after every turn, so that tests can compare
 * histories.
 */
#include "grid/network/party.h"

#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/ui/inspection.h"
#include "missions/grid/cells/square.h"
#include "missions/grid/network/disconnect_conditions.h"
#include "missions/grid/network/network_gui.h"
#include "missions/grid/players/ai_player.h"
#include "missions/grid/rules/end_conditions.h"
#include "missions/grid/rules/turn_resolver.h"
#include "missions/grid/units/unit_defaults.h"
#include "missions/grid/units/unit_generators.h"

namespace Hexmarch {
namespace {

using Engine::InputEvent;
using Engine::Object;

constexpr int BoardSide = 5;

class Tile : public Square {
  Vec3 GetCellDimensions() const override { return Vec3{1}; }
};

// Cell i lies at column i % 5 and row i / 5, so cell 7 is at 2,1.
void AddCells(Object& board) {
  for (int i = 0; i < BoardSide * BoardSide; ++i) {
    Tile& tile = Engine::Spawn<Tile>(&board);
    tile.OffsetCoord = {i % BoardSide, i / BoardSide};
    tile.GetObject().SetLocalPosition({i % BoardSide, 0, i / BoardSide});
  }
}

// Armies start in the corners: side 1 at 4,0 and 4,1, side 2 at 0,3 and 0,4. Side 4, the computer
// player of a party of four, would stand at 0,6 and 0,7, off the board, and relies on SnapToGrid
// to bring it in. The second unit of each army strikes one cell farther than the first.
void AddArmy(Object& units, int player) {
  for (int i = 0; i < 2; ++i) {
    Unit& unit = Engine::Spawn<Unit>(&units);
    unit.GetObject().SetLocalPosition({player % 2 * (BoardSide - 1), 0, player / 2 * (BoardSide - 2) + i});
    unit.PlayerNumber = player;
    unit.HitPoints = 3;
    unit.AttackFactor = 2;
    unit.AttackRange = 1 + i;
    unit.MovementPoints = 2;
    unit.MovementAnimationSpeed = 12;
    AddDefaultAbilities(unit.GetObject());
    AddDefaultBrain(unit.GetObject());
  }
}

}  // namespace

Party::Party(int size, uint64_t seed, int longestDelayFrames) : _whim(seed) {
  // One seed feeds the world's chance, the relay's delays and the choice of moves, so a failing
  // seed can be played again.
  Entropy.Seed(seed);
  Server.Delays.Seed(seed);
  Server.LongestDelayFrames = longestDelayFrames;
  for (int i = 0; i < size; ++i) AddDevice(size);
  RunFrames();
}

void Party::AddDevice(int size) {
  const std::string userId = fmt::format("user{}", Devices.size());
  // The handlers below keep a reference to this device. Devices is a deque, so adding further
  // devices does not move it.
  Device& device = Devices.emplace_back();
  Object& root = Object::Create(userId);
  Object &board = root.CreateChild("Board"), &players = root.CreateChild("Players"),
         &units = root.CreateChild("Units");
  AddCells(board);
  for (int player = 0; player < size; ++player) Engine::Spawn<HumanPlayer>(&players, player);
  Engine::Spawn<AIPlayer>(&players, size);
  for (int player = 0; player <= size; ++player) AddArmy(units, player);

  device.Board = board.Add<CellGrid>();
  device.Board->PlayersParent = players;
  // The battle has to wait until the lobby has everyone ready.
  device.Board->ShouldStartGameImmediately = false;
  auto& generator = board.Add<CustomUnitGenerator>();
  generator.UnitsParent = units;
  generator.CellsParent = board;
  generator.SnapToGrid();
  board.Add<SubsequentTurnResolver>();
  board.Add<DominationCondition>();

  device.Connection = root.Add<MemoryConnection>(device.Board, Server, userId);
  // The screen comes first, so that it hears of a leave before the conditions do.
  Ui::Builder ui;
  device.Screen = ui.ScreenCanvas(0, [&] {
    ui.View<NetworkGUI>(device.Connection, device.Board, size, Engine::Sprite{"title/key_art"});
  });
  board.Add<HostDisconnedctedCondition>(device.Connection);
  board.Add<PlayerDisconnectedCondition>(device.Connection);

  device.Board->TurnEnded.Subscribe(*this, [&device] { device.History.push_back(Describe(*device.Board)); });
  // The end of the game adds an entry of its own, so the last entry shows the final board.
  device.Board->GameEnded.Subscribe(*this, [&device](const GameEndedArgs& end) {
    device.History.push_back(Describe(*device.Board));
    device.Result = end.GameResult;
  });
}

// Gives texts such as "turn of 1: #0 at 2,0 with 3", with one part per unit. Two boards count as
// equal when whose turn it is, the units' order, places and hit points all match.
std::string Party::Describe(const CellGrid& board) {
  std::string text = fmt::format("turn of {}:", board.CurrentPlayerNumber());
  for (const Ref<Unit>& unit : board.Units()) {
    const Vec2 place = unit->GetCell()->OffsetCoord;
    text += fmt::format(" #{} at {},{} with {}", unit->UnitID, place.x, place.y, unit->HitPoints);
  }
  return text;
}

void Party::TurnTo(int device) {
  // The screens of all devices lie over one another in the same world. The one in use must be on
  // top to receive touches.
  for (Device& other : Devices) other.Screen->SetSortingOrder(&other == &Devices[device] ? 1 : 0);
  RunFrames();
}

bool Party::Tap(int device, std::string_view name) {
  TurnTo(device);
  for (const Ui::Sighting& sighting : Ui::Inspect()) {
    // Every device has controls of the same names, so the name alone would not tell whose control
    // this is.
    if (sighting.Subject->Name() != name || !sighting.Subject->IsWithin(Devices[device].Screen->GetObject()))
      continue;
    const std::optional<Vec2> point = Ui::TouchPoint(sighting);
    if (!point) continue;
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
      Inputs.push_back({.Type = kind, .X = point->x, .Y = point->y});
      // Press and release get a frame each, so they arrive as separate events.
      RunFrames();
    }
    return true;
  }
  return false;
}

void Party::Fill(int device, std::string_view field, const std::string& text) {
  // A failed assertion leaves only this method, and the caller carries on. Tests that must stop
  // wrap the call in ASSERT_NO_FATAL_FAILURE.
  ASSERT_TRUE(Tap(device, field)) << field;
  Inputs.push_back({.Type = InputEvent::Kind::Text, .Text = text});
  RunFrames();
  Inputs.push_back({.Type = InputEvent::Kind::KeyDown, .Text = "return"});
  Inputs.push_back({.Type = InputEvent::Kind::KeyUp, .Text = "return"});
  RunFrames();
}

bool Party::Shows(int device, std::string_view text) {
  // Messages still under way could change the screen, so they are let in before it is read.
  Settle();
  TurnTo(device);
  const std::vector<Ui::Sighting> sightings = Ui::Inspect();
  return std::any_of(sightings.begin(), sightings.end(), [&](const Ui::Sighting& sighting) {
    return sighting.Text == text && sighting.Subject->IsWithin(Devices[device].Screen->GetObject());
  });
}

void Party::Connect(int device, const std::string& userName) {
  Fill(device, "UsernameInput", userName);
  ASSERT_TRUE(Tap(device, "ConnectButton"));
  Settle();
}

void Party::Sit(int device, int place) {
  Settle();
  Fill(device, "PlayerNumber", std::to_string(place));
  ASSERT_TRUE(Tap(device, "IsReady"));
}

void Party::StartBattle() {
  // The devices enter one after another: the first finds no room and opens one, the rest join it.
  for (int device = 0; device < static_cast<int>(Devices.size()); ++device) {
    Connect(device, "Sailor");
    ASSERT_TRUE(Tap(device, "QuickMatchButton"));
    Sit(device, device);
  }
  Settle();
  for (const Device& device : Devices) ASSERT_TRUE(device.Connection->IsGameRunning());
}

void Party::PlayHumanTurn() {
  for (const Device& device : Devices) {
    CellGrid& board = *device.Board;
    // A board waits for input only on the device whose person is to move. While moves are under
    // way or the computer plays, no board may qualify, and the call does nothing.
    if (!board.StateAs<CellGridStateWaitingForInput>()) continue;
    for (const Ref<Unit>& unit : board.GetCurrentPlayerUnits()) PlayUnit(board, unit);
    return board.EndTurn();
  }
}

// Walks somewhere, and strikes whoever is in reach from there.
void Party::PlayUnit(CellGrid& board, const Ref<Unit>& unit) {
  const auto click = [&](PointerTarget& target) {
    unit->OnMouseDown();
    target.OnMouseDown();
    // The move or attack blocks input while it runs. Going on earlier would click into a board
    // that ignores it.
    RunUntil([&] { return !board.StateAs<CellGridStateBlockInput>(); });
  };
  const CellList reachable = unit->GetAvailableDestinations(board.Cells());
  if (!reachable.empty()) click(*reachable[_whim.Range(0, static_cast<int>(reachable.size()))]);
  // Targets are sought only now, because the walk has changed the unit's cell and so its reach.
  const UnitList targets =
      unit->AttackableAmong(board.GetEnemyUnits(*board.CurrentPlayer()), *unit->GetCell());
  if (!targets.empty()) click(*targets.front());
}

bool Party::PlayToTheEnd(const std::vector<int>& remaining) {
  constexpr double LongestBattleSeconds = 600;
  const auto hasEnded = [this](int device) { return Devices[device].Result.has_value(); };
  return RunUntil(
      [&] {
        // The condition itself plays the game: each time RunUntil asks, a turn is played if one is
        // due, and frames pass in between.
        PlayHumanTurn();
        return std::all_of(remaining.begin(), remaining.end(), hasEnded);
      },
      LongestBattleSeconds);
}

}  // namespace Hexmarch
