/*
 * Equips a unit in two places: the abilities go on the unit's own object, the actions and
 * evaluators of its AI on a child object, which is handed back so that a template can add to it.
 */
#include "missions/grid/units/unit_defaults.h"

#include "missions/grid/abilities/attack_ability.h"
#include "missions/grid/abilities/attack_range_highlight_ability.h"
#include "missions/grid/abilities/move_ability.h"
#include "missions/grid/ai/attack_ai_action.h"
#include "missions/grid/ai/cell_evaluators.h"
#include "missions/grid/ai/move_to_position_ai_action.h"
#include "missions/grid/ai/unit_evaluators.h"

namespace Hexmarch {

void AddDefaultAbilities(Engine::Object& unit) {
  unit.Add<MoveAbility>();
  unit.Add<AttackAbility>();
  unit.Add<AttackRangeHighlightAbility>();
}

Engine::Object& AddDefaultBrain(Engine::Object& unit) {
  Engine::Object& brain = unit.CreateChild("Brain");
  brain.Add<MoveToPositionAIAction>();
  brain.Add<AttackAIAction>();
  brain.Add<DamageCellEvaluator>();
  brain.Add<DamageUnitEvaluator>();
  return brain;
}

}  // namespace Hexmarch
