/*
 * Carries a unit through its turns, fights and moves, and raises events as they happen. An attack
 * runs from AttackHandler through the target's DefendHandler, and on to OnDestroyed when no hit
 * points are left. A move takes its path from a cached search, changes cells in Relocate and then
 * shifts the object. Paths, destinations and movement share that cache, which is dropped whenever
 * the unit's own cell changes or its turn starts.
 */
#include "missions/grid/units/unit.h"

#include "missions/grid/abilities/ability.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/grid/pathfinding/pathfinding.h"

namespace Hexmarch {

using namespace Engine;

void Unit::Initialize() {
  _buffs.clear();
  _state = std::make_unique<UnitStateNormal>();
  TotalHitPoints = HitPoints;
  TotalMovementPoints = MovementPoints;
  TotalActionPoints = ActionPoints;
  for (const Ref<Ability>& ability : GetObject().GetAllInChildren<Ability>()) {
    if (ability->UnitReference == this) continue;
    // Registered first, so the ability already knows its unit when it initializes.
    RegisterAbility(*ability);
    ability->Initialize();
  }
}

void Unit::RegisterAbility(Ability& ability) {
  if (ability.UnitReference == this) return;
  ability.UnitReference = this;
  // The ID is the ability's index in _abilities, starting at 0, so it holds as long as nothing is
  // removed from the list.
  ability.AbilityID = static_cast<int>(_abilities.size());
  _abilities.emplace_back(ability);
  AbilityAddded.Raise({ability});
}

std::vector<Ref<Ability>> Unit::OwnAbilities() const { return GetObject().GetAll<Ability>(); }

void Unit::OnTurnStart() {
  // Other units may have moved since the last turn, which changes the cells that are free.
  _cachedPaths.reset();
  // The list is moved out before the walk, so a buff that Undo adds lands in the new list. A
  // Duration of 2 given during a turn is counted to 1, kept at the next start, counted to 0 and
  // undone at the start after.
  for (ActiveBuff& buff : std::exchange(_buffs, {})) {
    if (buff.TurnsLeft == 0) {
      buff.Effect->Undo(*this);
    } else {
      _buffs.push_back(std::move(buff));
    }
  }
  SetState<UnitStateMarkedAsFriendly>();
}

void Unit::OnTurnEnd() {
  for (ActiveBuff& buff : _buffs) --buff.TurnsLeft;
  // Points are refilled as the turn ends, so the unit has its full ones while others play.
  MovementPoints = TotalMovementPoints;
  ActionPoints = TotalActionPoints;
  SetState<UnitStateNormal>();
}

void Unit::OnUnitSelected() {
  // The look changes for a playable unit alone, but the event below is raised either way.
  if (IsPlayable()) SetState<UnitStateMarkedAsSelected>();
  UnitSelected.Raise(*this);
}

void Unit::OnUnitDeselected() {
  if (IsPlayable()) SetState<UnitStateMarkedAsFriendly>();
  UnitDeselected.Raise(*this);
}

bool Unit::IsPlayable() const { return _board && _board->IsPlayable(*this); }

void Unit::AddBuff(std::shared_ptr<const Buff> buff) {
  buff->Apply(*this);
  // The count is copied for this unit, because the buff itself is const and may be shared.
  _buffs.push_back({buff, buff->Duration});
}

void Unit::SetState(std::unique_ptr<UnitState> state) {
  // The current state decides: it may hand back the new state, or nothing, and then the unit stays
  // as it is.
  std::unique_ptr<UnitState> accepted = _state->MakeTransition(std::move(state));
  if (!accepted) return;
  _state = std::move(accepted);
  _state->Apply(*this);
}

void Unit::Mark(Looks::Highlighters Looks::*look, Unit* otherUnit) {
  if (!UnitHighlighterAggregator) return;
  for (const Ref<UnitHighlighter>& highlighter : (*UnitHighlighterAggregator).*look) {
    highlighter->Apply(*this, otherUnit);
  }
}

bool Unit::IsUnitAttackable(const Unit& other, const Cell& sourceCell) const {
  // A unit without a cell, or one that has fallen, is no target.
  return other._cell && !other._isDestroyed && IsUnitAttackable(other, *other._cell, sourceCell);
}

bool Unit::IsUnitAttackable(const Unit& other, const Cell& otherCell, const Cell& sourceCell) const {
  return other.PlayerNumber != PlayerNumber && ActionPoints >= 1 &&
         sourceCell.GetDistance(otherCell) <= AttackRange;
}

UnitList Unit::AttackableAmong(const UnitList& units, const Cell& sourceCell) const {
  UnitList targets;
  for (const Ref<Unit>& unit : units) {
    if (unit && IsUnitAttackable(*unit, sourceCell)) targets.push_back(unit);
  }
  return targets;
}

void Unit::AttackHandler(Unit& unitToAttack) {
  RotateTowardsTarget(unitToAttack);
  // The damage is settled before the target reacts, and the action points are paid last.
  const AttackAction attack = DealDamage(unitToAttack);
  MarkAsAttacking(unitToAttack);
  unitToAttack.DefendHandler(*this, attack.Damage);
  AttackActionPerformed(attack.ActionCost);
}

void Unit::RotateTowardsTarget(const Unit& target) {
  const Vec3 direction = Normalized(Flattened(target.GetObject().Position() - GetObject().Position()));
  // Two units at the same flattened position give no direction, so the rotation is kept.
  if (direction != Vec3{0}) GetObject().SetRotation(LookRotation(direction));
}

void Unit::DefendHandler(Unit& aggressor, int damage) {
  // Hits after the fall are ignored, so UnitDestroyed is raised once.
  if (_isDestroyed) return;
  MarkAsDefending(aggressor);
  HitPoints -= Defend(aggressor, damage);
  DefenceActionPerformed();
  // Listeners get the damage as dealt, before Defend has reduced it.
  const AttackEventArgs attack{aggressor, *this, damage};
  UnitAttacked.Raise(attack);
  if (HitPoints > 0) return;
  // Set before the event, so that listeners already find IsAlive false, while the unit still
  // stands in its cell's CurrentUnits.
  _isDestroyed = true;
  UnitDestroyed.Raise(attack);
  OnDestroyed();
}

int Unit::Defend(const Unit&, int damage) const {
  // A damage of 5 against a factor of 2 costs 3, and against 7 costs 1. A negative factor does not
  // raise the damage, because of the min.
  return std::max(1, std::min(damage - DefenceFactor, damage));
}

// Uses the same DealDamage and Defend as a real attack, so an override of either shows in the
// forecast too.
int Unit::DryAttack(const Unit& other) const { return other.Defend(*this, DealDamage(other).Damage); }

void Unit::OnDestroyed() {
  LeaveCell();
  MarkAsDestroyed();
  Destroy(GetObject());
}

// _cell stays set afterwards; Relocate replaces it.
void Unit::LeaveCell() {
  if (!_cell) return;
  _cell->IsTaken = false;
  std::erase(_cell->CurrentUnits, this);
}

EdgeMap Unit::GetGraphEdges(const CellList& cells) const {
  EdgeMap edges{cells.size()};
  for (Cell* cell : cells) {
    // The unit's own cell counts as taken, but the search has to start there.
    if (!IsCellTraversable(*cell) && _cell != cell) continue;
    edges.AddCell(*cell);
    for (Cell* neighbour : cell->GetNeighbours(cells)) {
      // A cell where it can stop but not pass gets an edge leading in and none leading out. The
      // cost is that of the cell entered.
      if (IsCellTraversable(*neighbour) || IsCellMovableTo(*neighbour)) {
        edges.AddEdge(*neighbour, neighbour->MovementCost);
      }
    }
  }
  return edges;
}

void Unit::CachePaths(const CellList& cells) {
  _cachedPaths = DijkstraPathfinding{}.FindAllPaths(GetGraphEdges(cells), *_cell);
}

const PathTree& Unit::Paths(const CellList& cells) {
  // The cells matter when the cache is empty; a filled one is returned whatever list is passed.
  if (!_cachedPaths) CachePaths(cells);
  return *_cachedPaths;
}

CellList Unit::GetAvailableDestinations(const CellList& cells) {
  const PathTree& paths = Paths(cells);
  CellList destinations;
  for (Cell* cell : cells) {
    const std::optional<float> cost = paths.CostTo(*cell);
    // Points are compared here and not in the search, so the cached paths stay usable when the
    // points change. A cost equal to the points left is still in reach.
    if (cost && *cost <= MovementPoints && IsCellMovableTo(*cell)) destinations.push_back(cell);
  }
  return destinations;
}

CellList Unit::FindPath(const CellList& cells, Cell& destination) { return Paths(cells).PathTo(destination); }

Routine Unit::Move(Ref<Cell> destinationCell, CellList path) {
  // The board's cells change before the animation begins, so the destination is taken while the
  // unit is still on its way. UnitMoved follows after the arrival.
  Cell& originCell = Relocate(*destinationCell, path);
  if (MovementAnimationSpeed > 0) {
    co_await MovementAnimation(path);
  } else {
    GetObject().SetPosition(destinationCell->GetObject().Position());
    OnMoveFinished();
  }
  NotifyUnitMovement(originCell, *destinationCell, path);
}

Cell& Unit::Relocate(Cell& destinationCell, const CellList& path) {
  Cell& originCell = *_cell;
  MovementPoints -= PathCost(path);
  // Must run while _cell is still the origin, or the wrong cell would be freed.
  LeaveCell();
  _cell = destinationCell;
  destinationCell.IsTaken = true;
  destinationCell.CurrentUnits.emplace_back(this);
  // The cached paths start from the cell just left.
  _cachedPaths.reset();
  return originCell;
}

Routine Unit::MovementAnimation(CellList path) {
  Object& body = GetObject();
  // Paths list the destination first, so they are walked from the back.
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    Vec3 waypoint = (*step)->GetObject().LocalPosition();
    // On a 2D board the unit keeps its own z instead of taking that of the cell.
    if (_board && _board->Is2D) waypoint.z = body.LocalPosition().z;
    while (body.LocalPosition() != waypoint) {
      body.SetLocalPosition(
          MoveTowards(body.LocalPosition(), waypoint, MovementAnimationSpeed * Time::Delta()));
      co_await NextFrame{};
    }
  }
  OnMoveFinished();
}

void Unit::NotifyUnitMovement(Cell& originCell, Cell& destinationCell, const CellList& path) {
  UnitMoved.Raise({originCell, destinationCell, path, *this});
}

}  // namespace Hexmarch
