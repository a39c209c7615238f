#pragma once

#include <functional>
#include <memory>

#include "missions/grid/board/cell_grid_state.h"
#include "missions/grid/players/player.h"
#include "missions/grid/rules/game_end_condition.h"
#include "missions/grid/units/unit.h"

namespace Hexmarch {

struct TransitionResult;

// The board. Its object's children are the cells, and the components beside it are the rules: a unit
// generator, a turn resolver and any end conditions. It runs the turns, and leaves what a touch means to its
// current state.
class CellGrid : public Engine::Component {
 public:
  // Collects the players and the cells, and places the generator's units.
  void Initialize();
  void StartGame();
  // For a board whose ShouldStartGameImmediately is off.
  void InitializeAndStart();

  // A unit without a target cell or an owner keeps those it has.
  void AddUnit(Unit& unit, Cell* targetCell = nullptr, const Player* ownerPlayer = nullptr);
  // A request, which the state may refuse.
  void EndTurn(bool isNetworkInvoked = false);
  bool CheckGameFinished();
  bool GameFinished() const { return _gameFinished; }

  // Null until the first turn.
  const std::shared_ptr<CellGridState>& GetCellGridState() const { return _cellGridState; }
  void SetCellGridState(std::shared_ptr<CellGridState> nextState);
  // Enter<CellGridStateBlockInput>(), with what the state takes after the board.
  template <typename State, typename... Args>
  void Enter(Args&&... args) {
    SetCellGridState(std::make_shared<State>(*this, std::forward<Args>(args)...));
  }
  // The current state if it is of that kind, else null.
  template <typename State>
  State* StateAs() const {
    return dynamic_cast<State*>(_cellGridState.get());
  }

  const std::vector<Ref<Player>>& Players() const { return _players; }
  int NumberOfPlayers() const { return static_cast<int>(_players.size()); }
  Ref<Player> FindPlayer(int playerNumber) const;
  int CurrentPlayerNumber() const { return _currentPlayerNumber; }
  Ref<Player> CurrentPlayer() const { return FindPlayer(_currentPlayerNumber); }

  const CellList& Cells() const { return _cells; }

  // In the order of placing. These lists hold no fallen unit.
  const UnitList& Units() const { return _units; }
  UnitList GetPlayerUnits(const Player& player) const;
  UnitList GetEnemyUnits(const Player& player) const;
  // Those that may act in this turn.
  UnitList GetCurrentPlayerUnits() const;
  bool IsPlayable(const Unit& unit) const;
  bool Holds(const Unit& unit) const;

  Ref<Engine::Object> PlayersParent;  // Its active children carry the players.
  bool ShouldStartGameImmediately = true;
  bool Is2D = false;  // Units keep their own depth as they walk.
  Vec3 PlayerUnitsDefaultRotation{0}, EnemyUnitsDefaultRotation{0};

  Event<> LevelLoading, LevelLoadingDone, GameStarted;
  Event<const GameEndedArgs&> GameEnded;  // Raised once.
  Event<bool> TurnEnded;                  // With isNetworkInvoked, when the next player is already current.
  Event<const UnitCreatedEventArgs&> UnitAdded;

 private:
  friend class CellGridState;

  void Start() override;
  void CollectPlayers();
  void CollectCells();
  template <typename Subject>
  void Route(Event<Subject&>& event, void (CellGridState::*input)(Subject&));
  void OnUnitDestroyed(const AttackEventArgs& attack);

  void EndTurnExecute(bool isNetworkInvoked);
  bool HandOver(const TransitionResult& transition);
  void BeginTurn();

  std::shared_ptr<CellGridState> _cellGridState;
  std::vector<Ref<Player>> _players;
  CellList _cells;
  UnitList _units;
  std::function<UnitList()> _playableUnits = [] { return UnitList{}; };
  int _currentPlayerNumber = 0;
  int _nextUnitId = 0;
  bool _gameFinished = false;
};

}  // namespace Hexmarch
