#pragma once

#include <optional>

#include "missions/grid/units/unit.h"
#include "missions/land/units/unit_figure.h"

namespace Brinehold {

// A unit of the game: the rules of Hexmarch with a figure that acts them out.
class BaseUnit : public Hexmarch::Unit {
 public:
  // Both are children of the unit's object. The highlighter holds the marks at its feet.
  void SetLooks(UnitFigure& figure, Engine::Object& highlighter);

  // Its side's facing, which is chosen once.
  void SetDefaultOrientation(const Hexmarch::CellGrid& grid);
  void FaceForward();
  void SetHighlighterState(bool isShown) { _highlighter->SetActive(isShown); }
  void SetAttackAnimationSpeedMultiplier(float multiplier) { _figure->SetAttackSpeed(multiplier); }

  void Initialize() override;
  Engine::Routine Move(Ref<Hexmarch::Cell> destinationCell, Hexmarch::CellList path) override;
  void MarkAsAttacking(Unit& target) override;
  void DefendHandler(Unit& aggressor, int damage) override;
  void SetColor(Engine::Color color) override { _figure->SetTint(color); }

 protected:
  explicit BaseUnit(const Weapon& weapon = {}) : _weapon(weapon) {}

  // What shows where its fallen figure vanishes. It runs after the unit is gone.
  virtual Engine::Action DeathEffect() const;
  UnitFigure& Figure() const { return *_figure; }

 private:
  void OnMoveFinished() override;
  void DefenceActionPerformed() override;
  void OnDestroyed() override;
  Engine::Routine SimpleMovementAnimation(Hexmarch::CellList path);

  Weapon _weapon;
  Ref<UnitFigure> _figure;
  Ref<Engine::Object> _highlighter;
  std::optional<Engine::Vec3> _defaultOrientation;
  UnitFigure::Blow _blowDealt, _blowTaken;  // The latest of each.
};

}  // namespace Brinehold
