#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "missions/grid/abilities/action_params.h"
#include "missions/grid/fwd.h"

namespace Hexmarch {

// One thing that a unit can do; a component on the unit's object.
class Ability : public Engine::Component {
 public:
  using Step = std::function<void(CellGrid&)>;

  // Announces the use and acts, between two optional steps. The act runs on the ability itself, so whoever
  // awaits one of these routines may outlive it.
  Routine Execute(Ref<CellGrid> cellGrid, Step preAction, Step postAction, bool isNetworkInvoked);
  // Blocks input meanwhile, and then selects the unit again.
  Routine HumanExecute(CellGrid& cellGrid);
  Routine AIExecute(CellGrid& cellGrid);
  Routine RemoteExecute(CellGrid& cellGrid);

  // The deed itself.
  virtual Routine Act(Ref<CellGrid> cellGrid, bool isNetworkInvoked);
  virtual bool CanPerform(CellGrid& /*cellGrid*/) { return false; }

  // For networked battles: what was chosen, and carrying out another device's choice after
  // OnAbilitySelected. Both throw std::logic_error unless they are overridden.
  virtual ActionParams Encapsulate() const;
  virtual Routine Apply(Ref<CellGrid> cellGrid, ActionParams actionParams, bool isNetworkInvoked);
  // Whether Apply can read these parameters.
  virtual bool IsWellFormed(const ActionParams& /*actionParams*/) const { return true; }

  virtual void Initialize() {}
  virtual void OnTurnStart(CellGrid& /*cellGrid*/) {}
  virtual void OnTurnEnd(CellGrid& /*cellGrid*/) {}
  // Its own unit has fallen.
  virtual void OnUnitDestroyed(CellGrid& /*cellGrid*/) {}

  // A selection, from its beginning to its end.
  virtual void OnAbilitySelected(CellGrid& /*cellGrid*/) {}
  virtual void Display(CellGrid& /*cellGrid*/) {}
  virtual void OnUnitClicked(Unit& /*unit*/, CellGrid& /*cellGrid*/) {}
  virtual void OnUnitHighlighted(Unit& /*unit*/, CellGrid& /*cellGrid*/) {}
  virtual void OnUnitDehighlighted(Unit& /*unit*/, CellGrid& /*cellGrid*/) {}
  virtual void OnCellClicked(Cell& /*cell*/, CellGrid& /*cellGrid*/) {}
  virtual void OnCellSelected(Cell& /*cell*/, CellGrid& /*cellGrid*/) {}
  virtual void OnCellDeselected(Cell& /*cell*/, CellGrid& /*cellGrid*/) {}
  virtual void OnAbilityDeselected(CellGrid& /*cellGrid*/) {}
  virtual void CleanUp(CellGrid& /*cellGrid*/) {}

  // Both are set when the unit registers the ability.
  Ref<Unit> UnitReference;
  int AbilityID = 0;

  // An execution begins: isNetworkInvoked, and its parameters.
  Event<bool, const ActionParams&> AbilityUsed;

 protected:
  // The current player's enemies that the unit could attack from that cell.
  UnitList TargetsFrom(const Cell& cell, const CellGrid& cellGrid) const;
  // Both skip units that have fallen.
  static void MarkAsTargets(const UnitList& units);
  static void UnMarkAll(const UnitList& units);

 private:
  void Announce(bool isNetworkInvoked);
  Routine ActBetween(Ref<CellGrid> cellGrid, Step preAction, Step postAction, bool isNetworkInvoked);
};

}  // namespace Hexmarch
