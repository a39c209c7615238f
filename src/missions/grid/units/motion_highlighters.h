/*
 * Declares two highlighters that move a unit's object for a moment instead of painting it.
 */
#pragma once

#include "missions/grid/units/unit_highlighter.h"

namespace Hexmarch {

// A lunge at the target and back.
class AttackAnimation : public UnitHighlighter {
 public:
  void Apply(Unit& unit, Unit* otherUnit) override;

  // Scales the lunge, whose direction otherwise has length 1.
  float Magnitude = 1;

 private:
  static Routine Lunge(Ref<Engine::Object> body, Vec3 direction);
};

// A shudder.
class DefenceAnimation : public UnitHighlighter {
 public:
  explicit DefenceAnimation(float magnitude = 1) : _magnitude(magnitude) {}

  void Apply(Unit& unit, Unit* otherUnit) override;

 private:
  Routine Shake(Ref<Engine::Object> body);

  // Scales the jolts of Shake in the same way.
  float _magnitude;
};

}  // namespace Hexmarch
