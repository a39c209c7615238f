/*
 * Sets up the board, routes input to the current state and runs the turns. Initialize gathers
 * players, cells and units, in that order, since units are spawned onto the cells; StartGame then
 * hands the first turn over. A turn ends through the state, which may call back into
 * EndTurnExecute; that notifies the units, asks the resolver who is next and begins the new turn.
 * Fallen units and moves lead to CheckGameFinished, whose flag stops further play.
 */
#include "missions/grid/board/cell_grid.h"

#include "engine/core/log.h"
#include "missions/grid/abilities/ability.h"
#include "missions/grid/rules/turn_resolver.h"
#include "missions/grid/units/unit_generators.h"

namespace Hexmarch {
namespace {

using namespace Engine;

template <typename Test>
UnitList Living(UnitList units, Test test) {
  // Works on its own copy of the list, so callers may loop over the result while units leave the
  // board. The test runs only on living units.
  std::erase_if(units, [&](const Ref<Unit>& unit) { return !IsAlive(unit) || !test(*unit); });
  return units;
}

bool Contains(const UnitList& units, const Unit& unit) {
  return std::find(units.begin(), units.end(), &unit) != units.end();
}

}  // namespace

void CellGrid::Start() {
  if (ShouldStartGameImmediately) InitializeAndStart();
}

void CellGrid::InitializeAndStart() {
  Initialize();
  StartGame();
}

void CellGrid::Initialize() {
  LevelLoading.Raise();
  _gameFinished = false;
  // Dropped without OnStateExit or MakeTransition. A game-over state left from an earlier battle
  // would otherwise refuse every state that follows.
  _cellGridState.reset();
  CollectPlayers();
  CollectCells();
  _units.clear();
  if (const Ref<IUnitGenerator> generator = GetObject().Get<IUnitGenerator>()) {
    for (const Ref<Unit>& unit : generator->SpawnUnits(_cells)) AddUnit(*unit);
  } else {
    Console::Error("No IUnitGenerator script attached to cell grid");
  }
  LevelLoadingDone.Raise();
}

void CellGrid::CollectPlayers() {
  _players.clear();
  for (const Object* child : PlayersParent->Children()) {
    const Ref<Player> player = child->Get<Player>();
    if (!player || !child->IsActiveInHierarchy()) continue;
    player->Initialize(*this);
    _players.push_back(player);
  }
}

template <typename Subject>
void CellGrid::Route(Event<Subject&>& event, void (CellGridState::*input)(Subject&)) {
  // Cells stay on the board when it is initialized again, so without this they would report each
  // input twice.
  event.Unsubscribe(*this);
  event.Subscribe(*this, [this, input](Subject& subject) {
    // The copy keeps a state alive that replaces itself.
    if (const std::shared_ptr<CellGridState> state = _cellGridState) ((*state).*input)(subject);
  });
}

void CellGrid::CollectCells() {
  _cells.clear();
  for (const Object* child : GetObject().Children()) {
    const Ref<Cell> cell = child->Get<Cell>();
    if (!cell) {
      Console::Error("Invalid object in cells parent game object");
    } else if (child->IsActive()) {
      _cells.push_back(cell.Get());
      cell->Initialize(*this);
    }
  }
  // A second pass, because GetNeighbours remembers its first answer and so needs the complete list
  // of cells.
  for (Cell* cell : _cells) {
    Route(cell->CellClicked, &CellGridState::OnCellClicked);
    Route(cell->CellHighlighted, &CellGridState::OnCellSelected);
    Route(cell->CellDehighlighted, &CellGridState::OnCellDeselected);
    cell->GetNeighbours(_cells);
  }
}

void CellGrid::AddUnit(Unit& unit, Cell* targetCell, const Player* ownerPlayer) {
  unit.UnitID = _nextUnitId++;
  unit._board = this;
  _units.emplace_back(unit);
  if (targetCell) {
    // A unit that does not obstruct leaves the flag as it was, so it cannot free a cell that is
    // already blocked.
    targetCell->IsTaken |= unit.Obstructable;
    unit.SetCell(*targetCell);
    unit.GetObject().SetLocalPosition(targetCell->GetObject().LocalPosition());
  }
  if (ownerPlayer) unit.PlayerNumber = ownerPlayer->PlayerNumber;
  // Covers the target cell as well as a cell that the unit already had. Cell, position and owner
  // are all set before Initialize runs.
  if (Cell* cell = unit.GetCell()) cell->CurrentUnits.emplace_back(unit);
  unit.GetObject().SetLocalRotation(NoRotation);
  unit.Initialize();

  Route(unit.UnitClicked, &CellGridState::OnUnitClicked);
  Route(unit.UnitHighlighted, &CellGridState::OnUnitHighlighted);
  Route(unit.UnitDehighlighted, &CellGridState::OnUnitDehighlighted);
  unit.UnitDestroyed.Subscribe(*this, &CellGrid::OnUnitDestroyed);
  unit.UnitMoved.Subscribe(*this, &CellGrid::CheckGameFinished);
  UnitAdded.Raise({unit});
}

void CellGrid::OnUnitDestroyed(const AttackEventArgs& attack) {
  Unit& unit = attack.Defender;
  // Removed first, so that neither the abilities nor the end conditions below still count the
  // fallen unit.
  std::erase(_units, &unit);
  for (const Ref<Ability>& ability : unit.OwnAbilities()) ability->OnUnitDestroyed(*this);
  unit.UnitClicked.Unsubscribe(*this);
  unit.UnitHighlighted.Unsubscribe(*this);
  unit.UnitDehighlighted.Unsubscribe(*this);
  unit.UnitDestroyed.Unsubscribe(*this);
  unit.UnitMoved.Unsubscribe(*this);
  CheckGameFinished();
}

void CellGrid::SetCellGridState(std::shared_ptr<CellGridState> nextState) {
  if (const std::shared_ptr<CellGridState> previous = _cellGridState) {
    previous->OnStateExit();
    // The old state has already been left when it is asked. If it returns itself, as the game-over
    // state does, it is entered again and the requested state is dropped.
    nextState = previous->MakeTransition(std::move(nextState));
  }
  _cellGridState = nextState;
  // Called through the local pointer, which keeps this state alive even if it is replaced while it
  // is being entered.
  nextState->OnStateEnter();
}

void CellGrid::StartGame() {
  if (!HandOver(GetObject().Get<TurnResolver>()->ResolveStart(*this))) return;
  GameStarted.Raise();
  BeginTurn();
  Console::Info("Game started");
}

void CellGrid::EndTurn(bool isNetworkInvoked) {
  if (const std::shared_ptr<CellGridState> state = _cellGridState) state->EndTurn(isNetworkInvoked);
}

void CellGrid::EndTurnExecute(bool isNetworkInvoked) {
  // Leaves the player's state first, so a selected unit is deselected and its abilities clean up
  // before they hear of the turn's end. Further requests to end the turn are ignored from here on.
  Enter<CellGridStateBlockInput>();
  if (CheckGameFinished()) return;
  for (const Ref<Unit>& unit : GetCurrentPlayerUnits()) {
    // The list was made before the loop, and a unit in it may fall through the effects of an
    // earlier one.
    if (!IsAlive(unit)) continue;
    unit->OnTurnEnd();
    for (const Ref<Ability>& ability : unit->OwnAbilities()) ability->OnTurnEnd(*this);
  }
  // Must follow the loop above, because HandOver replaces the list of playable units and the
  // current player.
  if (!HandOver(GetObject().Get<TurnResolver>()->ResolveTurn(*this))) return;
  TurnEnded.Raise(isNetworkInvoked);
  Console::Info("Player {0} turn", _currentPlayerNumber);
  BeginTurn();
}

bool CellGrid::HandOver(const TransitionResult& transition) {
  if (!transition.NextPlayer) {
    Console::Warning("No player is left to take the turn");
    return false;
  }
  // A function, not a list: it is called anew for each query, so the answer can change during the
  // turn.
  _playableUnits = transition.PlayableUnits;
  _currentPlayerNumber = transition.NextPlayer->PlayerNumber;
  return true;
}

void CellGrid::BeginTurn() {
  for (const Ref<Unit>& unit : GetCurrentPlayerUnits()) {
    if (!IsAlive(unit)) continue;
    for (const Ref<Ability>& ability : unit->OwnAbilities()) ability->OnTurnStart(*this);
    unit->OnTurnStart();
  }
  // Effects at the start of the turn may have ended the battle. Otherwise the current number must
  // belong to a collected player.
  if (!_gameFinished) CurrentPlayer()->Play(*this);
}

bool CellGrid::CheckGameFinished() {
  if (_gameFinished) return true;
  // Every condition is asked, because some record progress as they look.
  GameResult decisive;
  for (const Ref<GameEndCondition>& condition : GetObject().GetAll<GameEndCondition>()) {
    GameResult result = condition->CheckCondition(*this);
    // The first finished result wins, in component order: if the second and third conditions are
    // both met, the second's is reported.
    if (!decisive.IsFinished) decisive = std::move(result);
  }
  if (!decisive.IsFinished) return false;
  // Set before the state changes and the event is raised, so a nested check returns at the top and
  // GameEnded is not raised again.
  _gameFinished = true;
  Enter<CellGridStateGameOver>();
  GameEnded.Raise({decisive});
  return true;
}

Ref<Player> CellGrid::FindPlayer(int playerNumber) const {
  for (const Ref<Player>& player : _players) {
    if (player && player->PlayerNumber == playerNumber) return player;
  }
  return {};
}

UnitList CellGrid::GetPlayerUnits(const Player& player) const {
  return Living(_units, [&](const Unit& unit) { return unit.PlayerNumber == player.PlayerNumber; });
}

UnitList CellGrid::GetEnemyUnits(const Player& player) const {
  return Living(_units, [&](const Unit& unit) { return unit.PlayerNumber != player.PlayerNumber; });
}

UnitList CellGrid::GetCurrentPlayerUnits() const {
  return Living(_playableUnits(), [](const Unit&) { return true; });
}

bool CellGrid::IsPlayable(const Unit& unit) const { return Contains(GetCurrentPlayerUnits(), unit); }

bool CellGrid::Holds(const Unit& unit) const { return Contains(_units, unit); }

}  // namespace Hexmarch
