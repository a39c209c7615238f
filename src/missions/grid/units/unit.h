#pragma once

#include <memory>
#include <optional>

#include "missions/grid/cells/cell.h"
#include "missions/grid/pathfinding/edge_map.h"
#include "missions/grid/pathfinding/path_tree.h"
#include "missions/grid/units/buff.h"
#include "missions/grid/units/unit_events.h"
#include "missions/grid/units/unit_highlighter.h"
#include "missions/grid/units/unit_state.h"

namespace Hexmarch {

struct AttackAction {
  int Damage = 0;
  float ActionCost = 0;
};

// A fighter on a cell. What it can do is up to the abilities on its object.
class Unit : public PointerTarget {
 public:
  // Takes the present points as its full ones, and registers the abilities that it does not know yet.
  virtual void Initialize();
  void RegisterAbility(Ability& ability);
  // In the order of registration.
  const std::vector<Ref<Ability>>& Abilities() const { return _abilities; }
  // Those on its own object, which are the ones that a selection offers.
  std::vector<Ref<Ability>> OwnAbilities() const;

  // Empty until a board has taken the unit.
  const Ref<CellGrid>& Board() const { return _board; }
  Cell* GetCell() const { return _cell.Get(); }
  // For unit generators, before the board takes the unit.
  void SetCell(Cell& cell) { _cell = cell; }
  // It has fallen; its object goes at the end of the frame.
  bool IsDestroyed() const { return _isDestroyed; }

  // The turn.

  virtual void OnTurnStart();
  virtual void OnTurnEnd();
  virtual void OnUnitSelected();
  virtual void OnUnitDeselected();
  void AddBuff(std::shared_ptr<const Buff> buff);

  void SetState(std::unique_ptr<UnitState> state);
  template <typename State>
  void SetState() {
    SetState(std::make_unique<State>());
  }
  template <typename State>
  bool IsIn() const {
    return dynamic_cast<const State*>(_state.get()) != nullptr;
  }

  // Fighting.

  bool IsUnitAttackable(const Unit& other, const Cell& sourceCell) const;
  virtual bool IsUnitAttackable(const Unit& other, const Cell& otherCell, const Cell& sourceCell) const;
  // Those of `units` that it could attack from that cell.
  UnitList AttackableAmong(const UnitList& units, const Cell& sourceCell) const;
  void AttackHandler(Unit& unitToAttack);
  virtual void DefendHandler(Unit& aggressor, int damage);
  // The hit points that an attack would cost the other.
  int DryAttack(const Unit& other) const;

  // Moving. Paths list their destination first, and are remembered until the unit moves or its turn starts.

  virtual bool IsCellMovableTo(const Cell& cell) const { return !cell.IsTaken; }
  virtual bool IsCellTraversable(const Cell& cell) const { return !cell.IsTaken; }
  virtual EdgeMap GetGraphEdges(const CellList& cells) const;
  void CachePaths(const CellList& cells);
  // Where it can stop with the movement points it has left, in the order of `cells`.
  CellList GetAvailableDestinations(const CellList& cells);
  // Empty for its own cell, and when there is no way.
  CellList FindPath(const CellList& cells, Cell& destination);
  // Ends when the unit has arrived.
  virtual Routine Move(Ref<Cell> destinationCell, CellList path);

  // Looks.

  virtual void MarkAsDefending(Unit& aggressor) { Mark(&Looks::MarkAsDefendingFn, &aggressor); }
  virtual void MarkAsAttacking(Unit& target) { Mark(&Looks::MarkAsAttackingFn, &target); }
  virtual void MarkAsDestroyed() { Mark(&Looks::MarkAsDestroyedFn); }
  virtual void MarkAsFriendly() { Mark(&Looks::MarkAsFriendlyFn); }
  virtual void MarkAsReachableEnemy() { Mark(&Looks::MarkAsReachableEnemyFn); }
  virtual void MarkAsSelected() { Mark(&Looks::MarkAsSelectedFn); }
  virtual void MarkAsFinished() { Mark(&Looks::MarkAsFinishedFn); }
  virtual void UnMark() { Mark(&Looks::UnMarkFn); }
  virtual void SetColor(Engine::Color /*color*/) {}

  void OnMouseEnter() override { UnitHighlighted.Raise(*this); }
  void OnMouseExit() override { UnitDehighlighted.Raise(*this); }
  void OnMouseDown() override { UnitClicked.Raise(*this); }

  int UnitID = 0;  // Given by the board.
  int PlayerNumber = 0;
  bool Obstructable = true;  // Whether it blocks the cell that it is placed on.
  int HitPoints = 1;
  int AttackRange = 1;
  int AttackFactor = 1;
  int DefenceFactor = 0;  // Taken off every hit, which still costs at least 1.
  float MovementPoints = 0;
  float ActionPoints = 1;
  float MovementAnimationSpeed = 0;  // Metres a second; 0 or less moves at once.
  int TotalHitPoints = 1;
  float TotalMovementPoints = 0, TotalActionPoints = 1;
  Ref<Hexmarch::UnitHighlighterAggregator> UnitHighlighterAggregator;  // Without one it shows no marks.

  Event<Unit&> UnitClicked, UnitSelected, UnitDeselected, UnitHighlighted, UnitDehighlighted;
  Event<const AttackEventArgs&> UnitAttacked, UnitDestroyed;
  Event<const MovementEventArgs&> UnitMoved;
  Event<const AbilityAddedEventArgs&> AbilityAddded;

 protected:
  virtual AttackAction DealDamage(const Unit& /*unitToAttack*/) const { return {AttackFactor, 1}; }
  virtual int Defend(const Unit& aggressor, int damage) const;
  virtual void AttackActionPerformed(float actionCost) { ActionPoints -= actionCost; }
  virtual void DefenceActionPerformed() {}
  virtual void OnDestroyed();
  void RotateTowardsTarget(const Unit& target);

  // Pays for the path and changes cells, leaving the unit's object where it is. Gives the cell that it left.
  Cell& Relocate(Cell& destinationCell, const CellList& path);
  virtual Routine MovementAnimation(CellList path);
  virtual void OnMoveFinished() {}
  void NotifyUnitMovement(Cell& originCell, Cell& destinationCell, const CellList& path);

 private:
  friend class CellGrid;
  using Looks = Hexmarch::UnitHighlighterAggregator;

  struct ActiveBuff {
    std::shared_ptr<const Buff> Effect;
    int TurnsLeft = 0;
  };

  const PathTree& Paths(const CellList& cells);
  bool IsPlayable() const;
  void LeaveCell();
  void Mark(Looks::Highlighters Looks::*look, Unit* otherUnit = nullptr);

  Ref<CellGrid> _board;
  Ref<Cell> _cell;
  std::vector<Ref<Ability>> _abilities;
  std::vector<ActiveBuff> _buffs;
  std::unique_ptr<UnitState> _state = std::make_unique<UnitStateNormal>();
  std::optional<PathTree> _cachedPaths;
  bool _isDestroyed = false;
};

inline bool IsAlive(const Ref<Unit>& unit) { return unit && !unit->IsDestroyed(); }

}  // namespace Hexmarch
