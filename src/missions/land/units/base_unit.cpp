/*
 * Turns the events of the grid rules into what the figure does. The rules settle moves and damage
 * at once, while the figure runs, flinches or falls in its own time. The blow passed from attacker
 * to defender carries the delay that keeps the two figures in step.
 */
#include "missions/land/units/base_unit.h"

#include "engine/tween/tweens.h"
#include "missions/grid/board/cell_grid.h"
#include "missions/land/effects_manager.h"
#include "missions/land/sides.h"

namespace Brinehold {
namespace {

using namespace Engine;
using Hexmarch::Cell;
using Hexmarch::CellList;

constexpr float LookAhead = 0.1f;
constexpr float DeathEffectHeight = 1.5f;

}  // namespace

void BaseUnit::SetLooks(UnitFigure& figure, Object& highlighter) {
  _figure = figure;
  _highlighter = highlighter;
}

void BaseUnit::Initialize() {
  Unit::Initialize();
  FaceForward();
  _figure->Tag().Initialize(TotalHitPoints);
  UnMark();
}

void BaseUnit::SetDefaultOrientation(const Hexmarch::CellGrid& grid) {
  if (_defaultOrientation) return;
  _defaultOrientation =
      PlayerNumber == PlayerIndex ? grid.PlayerUnitsDefaultRotation : grid.EnemyUnitsDefaultRotation;
}

void BaseUnit::FaceForward() {
  if (_defaultOrientation) GetObject().SetRotation(Euler(*_defaultOrientation));
}

Routine BaseUnit::Move(Ref<Cell> destinationCell, CellList path) {
  _figure->SetRunning(true);
  SetHighlighterState(false);
  // The board changes before the first wait, so the rules already have the unit at its destination
  // while the figure is still walking.
  Cell& originCell = Relocate(*destinationCell, path);
  co_await NextFrame{};
  if (MovementAnimationSpeed > 0) co_await SimpleMovementAnimation(path);
  GetObject().SetPosition(destinationCell->GetObject().Position());
  OnMoveFinished();
  NotifyUnitMovement(originCell, *destinationCell, path);
}

// A finger has no hover to preview the path with, so it shows for as long as the walk takes.
Routine BaseUnit::SimpleMovementAnimation(CellList path) {
  std::vector<Vec3> waypoints;
  // The path is listed from the destination back, hence the reverse walk.
  for (auto step = path.rbegin(); step != path.rend(); ++step) {
    (*step)->MarkAsPath();
    waypoints.push_back((*step)->GetObject().Position());
  }
  const Tween walk = Tweens::Path(GetObject(), waypoints, MovementAnimationSpeed,
                                  {.Type = PathType::Linear, .LookAhead = LookAhead})
                         .SetSpeedBased()
                         .SetEase(Ease::Linear);
  while (walk.IsActive()) co_await NextFrame{};
  for (Cell* step : path) step->UnMark();
}

void BaseUnit::OnMoveFinished() {
  FaceForward();
  SetHighlighterState(true);
  _figure->SetRunning(false);
}

void BaseUnit::MarkAsAttacking(Unit& target) {
  Unit::MarkAsAttacking(target);
  // Must be set before the target's DefendHandler runs, which copies it.
  _blowDealt = _figure->Strike(_weapon, target.GetObject().Position());
}

void BaseUnit::DefendHandler(Unit& aggressor, int damage) {
  const auto* attacker = dynamic_cast<const BaseUnit*>(&aggressor);
  // Stored ahead of the base handler, so that a flinch or fall it sets off is timed by this blow.
  // An aggressor of another kind gives an empty blow.
  _blowTaken = attacker ? attacker->_blowDealt : UnitFigure::Blow{};
  Unit::DefendHandler(aggressor, damage);
}

void BaseUnit::DefenceActionPerformed() {
  // The hit points are captured now, so that a second blow during the delay does not show early.
  Tweens::DelayedCall(
      *_figure, _blowTaken.Seconds,
      [figure = _figure, weapon = _blowTaken.With, left = HitPoints] { figure->Flinch(weapon, left); });
}

void BaseUnit::OnDestroyed() {
  // Detached so that the figure outlives the unit's object and can still fall after the delay.
  _figure->GetObject().SetParent(GetObject().Parent(), Keep::WorldPose);
  Tweens::DelayedCall(*_figure, _blowTaken.Seconds,
                      [figure = _figure, effect = DeathEffect()] { figure->Fall(effect); });
  Unit::OnDestroyed();
}

Action BaseUnit::DeathEffect() const {
  // The place is worked out when the action is made, while the unit still exists.
  return [place = GetObject().Position() + Axis::Up * DeathEffectHeight] {
    EffectsManager::Instance().ShowDeathEffect(place);
  };
}

}  // namespace Brinehold
