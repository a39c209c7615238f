#pragma once

#include "missions/land/units/base_unit.h"

namespace Brinehold {

class WarriorUnit final : public BaseUnit {
 public:
  explicit WarriorUnit(const Weapon& weapon = Weapons::Sword) : BaseUnit(weapon) {}
};

class ScoutUnit final : public BaseUnit {
 public:
  ScoutUnit() : BaseUnit(Weapons::Blades) {}
};

class ArcherUnit final : public BaseUnit {
 public:
  ArcherUnit() : BaseUnit(Weapons::Bow) {}

  void Initialize() override;
};

// Neither moves nor strikes, and is not among the enemies that must all be defeated.
class StaticBaseUnit : public BaseUnit {
 protected:
  StaticBaseUnit() { AttackRange = AttackFactor = 0; }

 private:
  Engine::Action DeathEffect() const override;
};

class FortressUnit final : public StaticBaseUnit {};

// A chest to be smashed. It is invisible until an attack finds it, and that one does it no harm.
class ChestUnit final : public StaticBaseUnit {
 public:
  void SetVisualState(bool isShown);

  void Initialize() override;
  void DefendHandler(Unit& aggressor, int damage) override;

 private:
  bool _isFound = false;
};

}  // namespace Brinehold
